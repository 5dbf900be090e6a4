#pragma once

#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/scene/script_component.h"
#include "ui/input/ui_camera.h"

namespace OrvanEngine {
class BoxCollider;
}

namespace client {

class SkillBtn;
class UISprite;

/// The zone into which a finger drags a held skill to call it off. It has three styles, shared by
/// all zones (`SkillCancleType`):
///
///   1  a rectangle, the collider's, that the finger enters
///   2  a ring about the held button: the finger more than `CancelRadius2` from its centre
///   3  the rectangle, pressed at least as hard as `PRESSURE_MAX`
class CancleSkillBtn final : public OrvanEngine::ScriptComponent {
 public:
  static constexpr const char* kIdleSprite = "skill_cancel";
  static constexpr const char* kCancellingSprite = "skill_cancel2";

  Handle<UISprite> CancleSpriet1;
  Handle<UISprite> CancelSprit2;
  Handle<UISprite> CancelSprit3;
  Handle<OrvanEngine::Transform> CancelTrans2;
  Handle<OrvanEngine::BoxCollider> MyCollider;
  static inline int SkillCancleType = 1;
  static inline float PRESSURE_MAX = 4;
  static inline float CancelRadius2 = 320;
  OrvanEngine::Vector4 bounds;       ///< xMin, xMax, yMin, yMax; all 0 until first worked out.
  OrvanEngine::Vector3 CancelOffet;  ///< The finger from the style-2 ring's centre.

  /// The button being cancelled.
  Handle<SkillBtn> get_SkillBtn() const { return held_; }
  void set_SkillBtn(Handle<SkillBtn> button) { held_ = button; }

  bool get_Active() const { return _active; }
  void set_Active(bool active);
  void set_CancelState(bool cancelling);
  /// Style 2 moves its ring to the button.
  void set_PressSkillBtn(Handle<SkillBtn> button);

  /// In the local space of the input camera. Worked out once, and again only while all zero.
  OrvanEngine::Vector4 GetBounds();
  bool CanCancle(OrvanEngine::Vector3 FingerPosNow, const UICamera::MouseOrTouch& touch);

 private:
  void Update() override;

  Handle<SkillBtn> held_;
  bool _active = false;
};

}  // namespace client
