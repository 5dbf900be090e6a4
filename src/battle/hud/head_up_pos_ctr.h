#pragma once

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class BoxCollider2D;
class Camera;
}  // namespace OrvanEngine

namespace client {

class AvatarControl;

/// Keeps a world-space object over a unit's head, after every frame's updates, and shows its first
/// child only while the unit is in the battle camera's view. Out of view, it stays where it was.
class HeadUpPosCtr : public OrvanEngine::ScriptComponent {
 public:
  using Vector3 = OrvanEngine::Vector3;

  Ref<AvatarControl> AvatarCtr;
  Vector3 Offset;
  bool IngoreHeight = false;
  SK_TRANSIENT Handle<OrvanEngine::BoxCollider2D> collider;
  /// Seconds during which the height is measured again in every frame.
  float updateTime = 0;
  SK_TRANSIENT Handle<OrvanEngine::Transform> child;
  SK_TRANSIENT float mHeight = 0;
  /// Kept for the scripts; placing does not use it.
  static inline Handle<OrvanEngine::Camera> mainCam;
  SK_TRANSIENT bool isView = true;

  /// Follows `avCtr` at `multiple` times its collider's height, and places the object at once.
  void SetUp(Ref<AvatarControl> avCtr, float multiple);
  void UpdateSize();
  static void SetCam(Handle<OrvanEngine::Camera> cam) { mainCam = cam; }
  void DestroySelf();

 private:
  void LateUpdate() override;
  void Place();
};

}  // namespace client
