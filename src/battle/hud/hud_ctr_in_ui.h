#pragma once

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class Camera;
class Collider2D;
}  // namespace OrvanEngine

namespace client {

class AvatarControl;
class UISprite;

/// Which height above a unit's pivot an anchor follows.
enum class HeightType { IngoreHeight = 0, HalfHeight = 1, FullHeight = 2 };

/// Keeps an interface element, such as a health bar, over a unit's head: after every frame's
/// updates, and after the battle camera's, it projects a point above the unit through the world
/// camera onto the interface camera, and shows `updateTrans` only while that point is on screen.
///
/// The scripts call `SetUp`; the rest comes from the element's template.
class HUDCtrInUI : public OrvanEngine::ScriptComponent {
 public:
  using Vector3 = OrvanEngine::Vector3;

  Ref<AvatarControl> AvatarCtr;
  Vector3 Offset;  ///< Added to the local position after placing.
  HeightType SyncPosWay = HeightType::FullHeight;
  /// Shown only while the element is on screen; none for no such test.
  Handle<OrvanEngine::GameObject> updateTrans;
  SK_TRANSIENT Handle<OrvanEngine::Collider2D> collider;
  /// Seconds during which the full height is measured again in every frame.
  float updateTime = 0;
  Handle<UISprite> sprite;  ///< Marked changed after every placement.
  SK_TRANSIENT float mHeight = 0;
  /// The world camera; the main camera unless SetCam gave another.
  static inline Handle<OrvanEngine::Camera> mainCam;
  SK_TRANSIENT bool isView = true;

  /// Follows `avCtr` from now on, and places the element at once.
  void SetUp(Ref<AvatarControl> avCtr);
  void UpdateSize();
  static void SetCam(Handle<OrvanEngine::Camera> cam) { mainCam = cam; }

 private:
  void LateUpdate() override;
  void SetHeadUpPos();
  void ShowWhileOnScreen();
};

}  // namespace client
