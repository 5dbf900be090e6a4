#pragma once

#include <span>

namespace client {

/// The index arrays that all panels share while they fill their meshes.
class PanelVertexBuffer {
 public:
  /// An array of at least that many elements, with stale contents, good until the next call. Up to
  /// 2,400 its length is a multiple of 60. More than 30,000 is logged as a warning.
  static std::span<int> GetBuffer(int sizeNeed);
};

}  // namespace client
