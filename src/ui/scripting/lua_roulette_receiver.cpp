/*
 * Runs a wheel of choices from press to release. A press starts a timer, Update opens the wheel
 * once the delay has passed, drags turn the pointer's place into a sector number, and the release
 * reports that number to the script and closes the wheel. The number is 0 while nothing is chosen,
 * and then the release calls nothing.
 */
#include "ui/scripting/lua_roulette_receiver.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"
#include "script-host/behaviours/message_receivers.h"
#include "script-host/support/math_util.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kShowDelay = 0.1f;
constexpr int kFullTurn = 360;

}  // namespace

void LuaRouletteReceiver::Awake() { BindReceiver(*this, receiverBehaviour); }

void LuaRouletteReceiver::OnPress(const UICamera::MouseOrTouch& pointer) {
  if (!receiverBehaviour) return;
  if (pointer.isPressed) {
    mCurSelectIndex = 0;
    isStartPress = true;
    return;
  }
  if (mCurSelectIndex != 0) {
    // The underscore is added here, so an eventFunction of "OnPick" gives the suffix "_OnPick".
    const std::string suffix = eventFunction.empty() ? "_OnPressRoulette" : "_" + eventFunction;
    receiverBehaviour->CallFunction(get_gameObject(), suffix, mCurSelectIndex);
  }
  SetShown(false);
}

void LuaRouletteReceiver::Update() {
  if (!isStartPress) return;
  PressTime += Time::get_deltaTime();
  if (PressTime <= kShowDelay) return;
  // Puts out the highlight that the last use may have left on, before the wheel appears.
  Select(0);
  SetShown(true);
}

void LuaRouletteReceiver::OnDrag(const UICamera::MouseOrTouch& pointer) {
  if (!bIsShow) return;
  const int index = IndexAt(pointer.pos);
  if (index > std::ssize(mOnHoverSprs)) {
    mCurSelectIndex = index;  // A sector without a highlight leaves the last one lit.
  } else {
    Select(index);
  }
}

void LuaRouletteReceiver::SetShown(bool shown) {
  // Cleared on opening and on closing, so the next press waits the full delay again.
  PressTime = 0;
  isStartPress = false;
  bIsShow = shown;
  if (myCollider) myCollider->get_gameObject()->SetActive(shown);
}

void LuaRouletteReceiver::Select(int index) {
  mCurSelectIndex = index;
  // By index, since what wakes may run a script.
  for (int i = 0; i < std::ssize(mOnHoverSprs); ++i) {
    // Sectors count from 1 and the list from 0, so index 0 turns them all off.
    if (const Handle<GameObject> highlight = mOnHoverSprs[i]) highlight->SetActive(i + 1 == index);
  }
}

int LuaRouletteReceiver::IndexAt(Vector3 screen_position) const {
  const Handle<Camera> camera = UICamera::lastCamera;
  const Handle<Camera> main_camera = UICamera::get_mainCamera();
  if (!myCollider || !camera || !main_camera) return 0;

  const Vector2 point = camera->ScreenToWorldPoint(screen_position);
  const Vector3 center = myCollider->get_transform()->get_position();
  // The cameras' own spaces have the interface's units, as the collider's size has.
  const Vector3 offset = camera->get_transform()->InverseTransformPoint(point) -
                         main_camera->get_transform()->InverseTransformPoint(center);
  const Vector3 half = myCollider->get_size() / 2;
  // The edge itself is outside, and the negated form also rejects a NaN offset.
  if (!(std::abs(offset.x) < half.x && std::abs(offset.y) < half.y)) return 0;
  return GetIndexByAngle(Angle_360(Vector3::get_up(), point - Vector2(center)));
}

float LuaRouletteReceiver::Angle_360(Vector3 from, Vector3 to) {
  const float angle = Vector3::Angle(from, to);
  // A negative Z means a clockwise turn: from up, right gives 90 and left gives 360 - 90 = 270.
  // Straight up itself gives 360.
  return Vector3::Cross(from, to).z < 0 ? angle : kFullTurn - angle;
}

int LuaRouletteReceiver::GetIndexByAngle(float angle) const {
  // Within this range a sector is at least one degree wide, so the division below cannot be by
  // zero.
  if (SubCount < 1 || SubCount > kFullTurn) return 0;
  const int degrees = base::Truncate(MathUtil::AdjustAngle(angle + OffectAngle));
  // Seven sectors are 51 degrees each and end at 357; 358 would give 8, which the minimum turns
  // into 7.
  return std::min(degrees / (kFullTurn / SubCount) + 1, SubCount);
}

}  // namespace client
