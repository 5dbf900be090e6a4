#pragma once

#include <string>
#include <string_view>

#include "base/types/annotations.h"

namespace OrvanEngine {

/// The names of the 32 layers. A mask is an int with a bit for each layer.
class SK_STATIC LayerMask {
 public:
  /// -1 for a name that no layer has.
  static int NameToLayer(std::string_view name);
  /// Empty for a layer without a name.
  static std::string LayerToName(int layer);

  SK_HOST_SECTION;

  /// Layer 0 is "Default" and 5 is "UI"; a game names the others.
  static void SetName(int layer, std::string name);

  static bool Contains(int mask, int layer) {
    return (static_cast<unsigned>(mask) >> layer & 1) != 0;
  }
};

}  // namespace OrvanEngine
