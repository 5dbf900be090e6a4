#pragma once

#include <string>

namespace OrvanEngine {
class GameObject;
}

namespace client {

class AvatarControl;

/// What a unit's avatar does for `LookAt`, `BodyShake` and `PlayEndMove`: the motion component on
/// its model, found or added. Nothing without a model, or for a path that holds no body-shake
/// asset.
void LookAtUnit(AvatarControl& unit, AvatarControl& other);
/// Starts the countdown of a bullet's BulletDelayDestroy; false when it has none.
bool StartBulletCountdown(OrvanEngine::GameObject& model);
void ShakeBody(AvatarControl& unit, const std::string& path);
void PlayEndMove(AvatarControl& unit, int pathCount, float duration, float rotateSpeed,
                 float topOffset, float downOffset, float leftOffset, float rightOffset);

}  // namespace client
