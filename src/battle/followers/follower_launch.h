#pragma once

#include <string>

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace client {

class AvatarControl;

/// What a unit's avatar does to launch a homing effect at itself: takes a follower from its
/// pool, places it, and aims it at the model, half the height of the model's collider up.
/// Nothing at the pool's cap, or without a model.
void LaunchFollow(AvatarControl& unit, const std::string& effectPath, float speed,
                  OrvanEngine::Vector3 pos);
void LaunchNewFollow(AvatarControl& unit, const std::string& effectPath, OrvanEngine::Vector2 pos);

}  // namespace client
