#pragma once

#include <string>

#include "platform/engine/scene/transform.h"

namespace client {

/// A named point on a model's bone, where effects and other objects are placed.
class SK_AUTHORED BindBoneNode final : public HostObject {
 public:
  std::string name_;
  Handle<OrvanEngine::Transform> bone_trans_;
  OrvanEngine::Vector3 position_offset_;   ///< In the bone's space.
  OrvanEngine::Vector3 direction_offset_;  ///< Euler angles, added to the bone's rotation.

  /// In world space.
  OrvanEngine::Vector3 get_position() const {
    return bone_trans_->TransformPoint(position_offset_);
  }
  OrvanEngine::Quaternion get_rotation() const {
    return bone_trans_->get_rotation() * OrvanEngine::Quaternion::Euler(direction_offset_);
  }
};

}  // namespace client
