/*
 * Turns touches into a stick axis and moves the base, thumb and arrow to match. A press first
 * places the base according to the zone touched, then the finger is measured from that base, and a
 * release brings everything back to the centre. Each new axis passes through SetJoystickAxis,
 * which stores it and tells the listeners, but only while the stick is switched on. Camera
 * conversions use the last camera of the touch system, which has to exist.
 */
#include "battle/joystick/joystick.h"

#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "ui/sprites/ui_sprite.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr Color kPressedColor{1, 1, 1, 1};

}  // namespace

void Joystick::Awake() {
  Init();
  if (InitOnAwake) LayOutZones();
}

void Joystick::Init() {
  if (!bg) return;
  GoHome();
  // Without an arrow the base and thumb keep the colours they were given until the first press.
  if (arrowTrans) {
    ShowArrow(false);
    PaintBaseAndThumb(TransColor);
  }
}

void Joystick::LayOutZones() {
  const float x0 = centerZone.get_xMin(), x1 = centerZone.get_xMax();
  const float y0 = centerZone.get_yMin(), y1 = centerZone.get_yMax();
  const float m = kZoneMargin;
  const Vector3 both(1, 1, 0), none(0, 0, 0), only_y(0, 1, 0), only_x(1, 0, 0);
  const auto zone = [](Vector2 min, Vector2 max, Vector3 offset, Vector3 mask) {
    return MakeRef<StickZone>(min, max, offset, mask);
  };
  // The order is the index that SetNineStickZone uses: 0 is the centre, 1 to 4 the corners, 5 and
  // 6 the left and right strips, 7 and 8 the strips at low and high y. The centre is given both
  // axes, a strip only the axis along its side, and a corner none. PlaceBase takes the first
  // match, so the centre goes before its neighbours on a shared edge.
  nineZones = {
      zone({x0, y0}, {x1, y1}, {}, both),
      zone({x0 - m, y0 - m}, {x0, y0}, {x0, y0}, none),
      zone({x1, y1}, {x1 + m, y1 + m}, {x1, y1}, none),
      zone({x0 - m, y1}, {x0, y1 + m}, {x0, y1}, none),
      zone({x1, y0 - m}, {x1 + m, y0}, {x1, y0}, none),
      zone({x0 - m, y0}, {x0, y1}, {x0, 0}, only_y),
      zone({x1, y0}, {x1 + m, y1}, {x1, 0}, only_y),
      zone({x0, y0 - m}, {x1, y0}, {0, y0}, only_x),
      zone({x0, y1}, {x1, y1 + m}, {0, y1}, only_x),
  };
}

void Joystick::set_StickState(bool on) {
  if (!on) {
    GoHome();
    // Has to come before the flag falls, because SetJoystickAxis ignores calls while the stick is
    // off. In the other order the listeners would keep the last axis and never hear of the return
    // to zero.
    SetJoystickAxis({});
  }
  b_StickState = on;
}

void Joystick::SetJoystickAxis(Vector2 newAxis) {
  if (!b_StickState) return;
  JoystickAxis = newAxis;
  // Raised on every call, also when the axis has not changed.
  JoyAxisChanged(JoystickID, newAxis);
}

// Reads the camera without a check, so callers make sure first that lastCamera is set.
Vector3 Joystick::FingerWorldPoint(const MouseOrTouch& touchInfo) {
  return UICamera::lastCamera->ScreenToWorldPoint(touchInfo.pos);
}

Vector3 Joystick::ToLocalOffset(Vector3 world) const {
  return ToCameraSpace(world - get_transform()->get_position());
}

Vector3 Joystick::ToCameraSpace(Vector3 world) {
  return UICamera::lastCamera->get_transform()->InverseTransformPoint(world);
}

void Joystick::OnPress(const MouseOrTouch& touchInfo) {
  if (!UICamera::lastCamera) return;
  // The base goes first because the axis is measured from it. Placed afterwards, it would leave
  // the thumb and axis relative to its former position.
  PlaceBase(ToLocalOffset(FingerWorldPoint(touchInfo)));
  CalculateBGAndThumbPos(touchInfo);
  if (touchInfo.isPressed) {
    PaintBaseAndThumb(kPressedColor);
  } else {
    ShowArrow(false);
    PaintBaseAndThumb(TransColor);
  }
}

void Joystick::PlaceBase(Vector3 touch) {
  if (!bg) return;
  for (const Ref<StickZone>& zone : nineZones) {
    // Empty places are skipped, and a touch outside all zones leaves the base where it is.
    if (zone && zone->ContainPos(touch)) {
      return bg->get_transform()->set_localPosition(zone->CalculatePos(touch));
    }
  }
}

void Joystick::OnDrag(const MouseOrTouch& touchInfo) {
  CalculateBGAndThumbPos(touchInfo);
  ShowArrow(true);
}

// On a release the listeners hear twice: first the axis at the finger's last position, then zero.
void Joystick::CalculateBGAndThumbPos(const MouseOrTouch& touchInfo) {
  CalJoystickAxis(touchInfo);
  TryResetJoystickAxis(touchInfo);
}

void Joystick::CalJoystickAxis(const MouseOrTouch& touchInfo) {
  if (!UICamera::lastCamera || !bg) return;
  const Vector3 world = FingerWorldPoint(touchInfo);
  Vector3 v = ToCameraSpace(world - bg->get_transform()->get_position());
  // Unlike v, this is the finger itself in the camera's space and not its offset from the base.
  FingerPosNow = ToCameraSpace(world);
  // Depth must not count towards the length that is limited below.
  v.z = 0;
  const auto limit = static_cast<float>(radius);
  // With a radius of 100, an offset of (300, 400) has length 500 and shrinks to (60, 80), which
  // gives an axis of (0.6, 0.8). Only isLimitInCircle keeps the axis within length 1.
  if (isLimitInCircle && v.get_magnitude() > limit) v = v.get_normalized() * limit;
  if (thumb) thumb->get_transform()->set_localPosition(v);

  if (arrowTrans) {
    const Vector3 to = thumb ? thumb->get_transform()->get_localPosition() : v;
    arrowTrans->set_localEulerAngles(
        Quaternion::FromToRotation(Vector3::get_up(), {to.x, to.y, 0}).get_eulerAngles());
  }
  if (arrowSpr) {
    arrowSpr->get_transform()->set_localEulerAngles({});
    arrowSpr->MarkAsChanged();
  }
  // Taken before the new axis is stored. The reset after a release does not touch it, so it then
  // still holds the axis from before the release.
  lastJoystickAxis = JoystickAxis;
  // A radius of 0 has no axis to speak of.
  SetJoystickAxis(radius == 0 ? Vector2() : Vector2(v.x / limit, v.y / limit));
}

void Joystick::TryResetJoystickAxis(const MouseOrTouch& touchInfo) {
  if (touchInfo.isPressed) return;
  GoHome();
  SetJoystickAxis({});
}

void Joystick::GoHome() {
  if (bg) bg->get_transform()->set_localPosition({});
  if (thumb) thumb->get_transform()->set_localPosition({});
}

void Joystick::PaintBaseAndThumb(Color color) {
  if (bg) bg->set_color(color);
  if (thumb) thumb->set_color(color);
}

void Joystick::ShowArrow(bool show) {
  if (arrowTrans) arrowTrans->get_gameObject()->SetActive(show);
}

void Joystick::SetNineStickZone(int index, Ref<StickZone> zone) {
  if (index < 0 || index >= kZoneCount) return;
  // Templates and scripts may have left fewer zones than there are places.
  if (nineZones.size() < kZoneCount) nineZones.resize(kZoneCount);
  nineZones[static_cast<std::size_t>(index)] = std::move(zone);
}

Handle<BoxCollider> Joystick::Collider() {
  // Looked up on first use and remembered; while none is found, each call searches again.
  if (!TouchCollider) TouchCollider = get_gameObject()->GetComponent<BoxCollider>();
  return TouchCollider;
}

void Joystick::SetCollider(int centerX, int centerY, int width, int height) {
  SetColliderFull(centerX, centerY, 0, width, height, 1);
}

void Joystick::SetColliderFull(int centerX, int centerY, int centerZ, int sizeX, int sizeY,
                               int sizeZ) {
  const Handle<BoxCollider> collider = Collider();
  // Without a collider the new area is dropped and not kept for later.
  if (!collider) return;
  collider->set_center(Vector3(centerX, centerY, centerZ));
  collider->set_size(Vector3(sizeX, sizeY, sizeZ));
}

}  // namespace client
