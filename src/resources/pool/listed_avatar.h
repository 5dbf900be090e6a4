#pragma once

#include <string>

#include "base/host_object.h"

namespace client {

/// What the pool's avatar list needs of an avatar.
class ListedAvatar : public HostObject {
 public:
  SK_HOST_SECTION;

  /// The step of each rendered battle frame.
  virtual void RenderUpdate() = 0;

  /// Leaves the list. Unless its animation is to end it, it also gives its object back to the pool.
  virtual void Destroy(bool isDestroyByAni) = 0;

  /// Switches the shader passes of that name on the avatar's materials.
  virtual void SetShaderPassEnabled(const std::string& pass, bool enabled) = 0;
};

}  // namespace client
