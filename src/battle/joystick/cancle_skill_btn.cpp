/*
 * Shows the cancel zone of a held skill and decides whether the finger is calling the skill off.
 * The shared style selects which widgets are touched and which test applies. The rectangle styles
 * test the position passed to CanCancle against cached bounds. The ring style relies on the offset
 * that Update measures each frame, so the held button has to be set and the zone active for that
 * offset to be current.
 */
#include "battle/joystick/cancle_skill_btn.h"

#include "battle/joystick/skill_btn.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "ui/scripting/lua_color.h"
#include "ui/sprites/ui_sprite.h"

namespace client {

using namespace OrvanEngine;

namespace {

enum Style { kRectangle = 1, kRing = 2, kPressedRectangle = 3 };

// Resets the picture whether showing or hiding, so a zone left in its cancelling look starts idle
// the next time.
void ShowStyleSprite(const Handle<UISprite>& sprite, bool active) {
  if (!sprite) return;
  sprite->set_enabled(active);
  sprite->set_spriteName(CancleSkillBtn::kIdleSprite);
}

}  // namespace

void CancleSkillBtn::set_Active(bool active) {
  switch (SkillCancleType) {
    case kRectangle:
      ShowStyleSprite(CancleSpriet1, active);
      break;
    case kRing:
      if (CancelTrans2) CancelTrans2->get_gameObject()->SetActive(active);
      if (CancelSprit2) CancelSprit2->set_color(LuaColor::SkillBlue);
      break;
    case kPressedRectangle:
      ShowStyleSprite(CancelSprit3, active);
      break;
    default:
      break;
  }
  // Stored for an unknown style too, although nothing is drawn then and CanCancle answers false.
  // For the ring, this flag lets Update run.
  _active = active;
}

void CancleSkillBtn::set_CancelState(bool cancelling) {
  const char* const name = cancelling ? kCancellingSprite : kIdleSprite;
  switch (SkillCancleType) {
    case kRectangle:
      if (CancleSpriet1) CancleSpriet1->set_spriteName(name);
      break;
    case kRing:
      if (CancelSprit2)
        CancelSprit2->set_color(cancelling ? LuaColor::SkillRed : LuaColor::SkillBlue);
      break;
    case kPressedRectangle:
      if (CancelSprit3) CancelSprit3->set_spriteName(name);
      break;
    default:
      break;
  }
}

void CancleSkillBtn::set_PressSkillBtn(Handle<SkillBtn> button) {
  if (SkillCancleType == kRing && CancelTrans2 && button) {
    CancelTrans2->set_position(button->get_transform()->get_position());
  }
}

Vector4 CancleSkillBtn::GetBounds() {
  // All zero means not measured yet. Without a camera or collider the zeros remain, so a later
  // call tries again.
  if (bounds != Vector4()) return bounds;
  const Handle<Camera> camera = UICamera::get_mainCamera();
  if (!camera || !MyCollider) return bounds;
  const Vector3 centre =
      camera->get_transform()->InverseTransformPoint(get_transform()->get_position());
  const Vector3 half = MyCollider->get_size() / 2;
  // With a centre of (100, 50) and a collider of 40 by 20, the halves are 20 and 10 and the result
  // is (80, 120, 40, 60).
  bounds = {centre.x - half.x, centre.x + half.x, centre.y - half.y, centre.y + half.y};
  return bounds;
}

bool CancleSkillBtn::CanCancle(Vector3 FingerPosNow, const UICamera::MouseOrTouch& touch) {
  const auto inside = [&] {
    const Vector4 box = GetBounds();
    // The edges themselves are outside. While the bounds are still all zero no point can pass, so
    // the rectangle styles never cancel before they are measured.
    return FingerPosNow.x > box.x && FingerPosNow.x < box.y && FingerPosNow.y > box.z &&
           FingerPosNow.y < box.w;
  };
  switch (SkillCancleType) {
    case kRectangle:
      return inside();
    case kRing:
      // Squares are compared to spare the root. With a radius of 320 the limit is 102400: an
      // offset of (300, 200) gives 130000 and cancels, while (200, 200) gives 80000 and does not.
      // FingerPosNow plays no part here.
      return CancelOffet.get_sqrMagnitude() > CancelRadius2 * CancelRadius2;
    case kPressedRectangle:
      return inside() && touch.touchPressure >= PRESSURE_MAX;
    default:
      return false;
  }
}

void CancleSkillBtn::Update() {
  if (!_active || SkillCancleType != kRing || !held_ || !CancelTrans2) return;
  const Ref<UICamera::MouseOrTouch> touch = held_->get_TouchInfo();
  // Without a touch the last measured offset stays in place, and CanCancle goes on using it.
  if (!touch || !UICamera::lastCamera) return;
  const Vector3 finger = Joystick::ToCameraSpace(Joystick::FingerWorldPoint(*touch));
  const Vector3 centre = Joystick::ToCameraSpace(CancelTrans2->get_position());
  // Depth is dropped so that only the distance on the screen plane counts against the radius.
  CancelOffet = {finger.x - centre.x, finger.y - centre.y, 0};
  CancelTrans2->set_localRotation(Quaternion::FromToRotation(Vector3::get_up(), CancelOffet));
  if (CancelSprit2) CancelSprit2->get_transform()->set_localRotation(Quaternion::get_identity());
}

}  // namespace client
