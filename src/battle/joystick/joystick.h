#pragma once

#include <vector>

#include "base/event.h"
#include "battle/joystick/stick_zone.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/script_component.h"
#include "ui/input/ui_camera.h"

namespace OrvanEngine {
class BoxCollider;
}

namespace client {

class UISprite;

/// The on-screen stick. A finger that goes down in its touch area brings the base (`bg`) to it, or
/// to the nearest edge of `centerZone`; the thumb then follows the finger within `radius` of the
/// base, and the axis is the thumb's offset over `radius`. When the finger lifts, both go home and
/// the axis is (0, 0).
///
/// Positions are in the units of the input camera that saw the finger: a screen point becomes a
/// world point through that camera, and a world offset becomes these units through the inverse of
/// the camera's transform. Its object needs the tag for which the input camera sends its pointer
/// record.
class Joystick : public OrvanEngine::ScriptComponent {
 public:
  using MouseOrTouch = UICamera::MouseOrTouch;
  using Vector2 = OrvanEngine::Vector2;
  using Vector3 = OrvanEngine::Vector3;
  using OnJoyAxisChanged = Delegate<void(int, Vector2)>;

  static constexpr int kZoneCount = 9;
  static constexpr float kZoneMargin = 1000;  ///< How far the outer zones reach.

  Event<int, Vector2> JoyAxisChanged;  ///< (JoystickID, axis), while the stick is on.
  bool isLimitInCircle = true;         ///< Keeps the thumb within `radius`.
  int radius = 100;                    ///< Local units; also the divisor of the axis.
  Vector2 JoystickAxis;                ///< Each component in -1..1 while the thumb is limited.
  Handle<UISprite> bg;
  Handle<UISprite> thumb;                     ///< A child of `bg`.
  Handle<OrvanEngine::Transform> arrowTrans;  ///< Optional: turned toward the thumb in a drag.
  Handle<UISprite> arrowSpr;                  ///< Optional: kept upright in the arrow's frame.
  OrvanEngine::Rect centerZone{0, 0, 111, 111};
  static inline OrvanEngine::Color TransColor{1, 1, 1, 0.5f};  ///< Of base and thumb at rest.
  /// Tested in order; an empty slot is skipped.
  std::vector<Ref<StickZone>> nineZones = std::vector<Ref<StickZone>>(kZoneCount);
  Vector3 FingerPosNow;  ///< In the input camera's local space.
  int JoystickID = -1;   ///< Sent with `JoyAxisChanged`.
  Vector2 lastJoystickAxis;
  bool InitOnAwake = true;  ///< Lays out the nine zones around `centerZone` when it wakes.
  Handle<OrvanEngine::BoxCollider> TouchCollider;  ///< By default the one on this object.

  /// Off sends the stick home and its axis to (0, 0) first; while off, the axis stays.
  bool get_StickState() const { return b_StickState; }
  void set_StickState(bool on);

  void add_JoyAxisChanged(OnJoyAxisChanged handler) { JoyAxisChanged.Add(handler); }
  void remove_JoyAxisChanged(OnJoyAxisChanged handler) { JoyAxisChanged.Remove(handler); }

  /// From the input camera: at the press and at the release, and at each move between.
  virtual void OnPress(const MouseOrTouch& touchInfo);
  virtual void OnDrag(const MouseOrTouch& touchInfo);

  /// Raises `JoyAxisChanged` while the stick is on; nothing while it is off.
  virtual void SetJoystickAxis(Vector2 newAxis);

  void Init();
  void CalculateBGAndThumbPos(const MouseOrTouch& touchInfo);
  void CalJoystickAxis(const MouseOrTouch& touchInfo);
  void TryResetJoystickAxis(const MouseOrTouch& touchInfo);

  Ref<StickZone> newStickZone(Vector2 min, Vector2 max, Vector3 offset, Vector3 mask) {
    return MakeRef<StickZone>(min, max, offset, mask);
  }
  /// An index outside 0..8 changes nothing.
  void SetNineStickZone(int index, Ref<StickZone> zone);
  void SetCollider(int centerX, int centerY, int width, int height);
  void SetColliderFull(int centerX, int centerY, int centerZ, int sizeX, int sizeY, int sizeZ);

  SK_HOST_SECTION;

  /// A world point in the units of the last input camera, as an offset from this object; and the
  /// same point in that camera's local space. Both need `UICamera::lastCamera`.
  Vector3 ToLocalOffset(Vector3 world) const;
  static Vector3 ToCameraSpace(Vector3 world);
  /// The finger's world point through the last input camera.
  static Vector3 FingerWorldPoint(const MouseOrTouch& touchInfo);

  /// Base and thumb at home.
  void GoHome();
  void PaintBaseAndThumb(OrvanEngine::Color color);
  void ShowArrow(bool show);

 protected:
  void Awake() override;

 private:
  void LayOutZones();
  void PlaceBase(Vector3 touch);
  Handle<OrvanEngine::BoxCollider> Collider();

  bool b_StickState = true;
};

}  // namespace client
