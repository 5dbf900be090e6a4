#pragma once

#include <cstdint>

#include "base/types/annotations.h"

namespace client {

/// Host objects go with their last owner, so the only garbage is that of the script VM: the
/// userdata that scripts have dropped, and the objects that those still hold.
class SK_STATIC GC {
 public:
  /// Runs a full collection of the current VM.
  static void Collect();

  /// The bytes that the VM has in use.
  static std::int64_t GetTotalMemory(bool collect_first);
};

}  // namespace client
