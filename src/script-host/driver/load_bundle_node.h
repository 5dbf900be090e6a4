#pragma once

#include <string>

#include "base/delegate.h"
#include "platform/engine/scene/object.h"

namespace client {

/// A bundle that waits for its turn in the application driver's queue.
struct LoadBundleNode {
  std::string bundle_name_;
  Delegate<void(Ref<OrvanEngine::Object>)> onload_;  ///< Gets the bundle's first asset. Optional.
};

}  // namespace client
