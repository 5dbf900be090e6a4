// From the state of one pointer to its messages. Any message may destroy any object.

#include <cmath>

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"
#include "script-host/vm/lua_instance.h"
#include "ui/input/ui_camera.h"

namespace client {

using namespace OrvanEngine;

namespace {

// The pixels that a pointer may stray and still click.
constexpr float kMouseClickRadius = 5;
constexpr float kTouchClickRadius = 40;

// None for too short a way, and for an exact diagonal.
UICamera::SliderVector SwipeOf(Vector2 way, float threshold) {
  using enum UICamera::SliderVector;
  // Compares squares to spare the root, and the way must be strictly longer. With a threshold of
  // 50, (60, 10) gives 3700 > 2500 and so right, but (30, 40) gives just 2500 and so none.
  if (!(way.get_sqrMagnitude() > threshold * threshold)) return none;
  if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? right : left;
  if (std::abs(way.y) > std::abs(way.x)) return way.y > 0 ? up : down;
  return none;
}

}  // namespace

void UICamera::SendMessage(Handle<GameObject> receiver, std::string_view methodName,
                           MouseOrTouch& fullMsg, const Any& param) const {
  if (!receiver) return;
  // A receiver with the tag gets a pointer to the whole pointer record in place of the plain
  // argument, so it must not keep it beyond the life of the record.
  receiver->SendMessage(methodName,
                        receiver->CompareTag(fullMsgGameObjTag) ? Any(&fullMsg) : param);
}

// Drag comes before Press, so that movement up to the press does not count as dragging, and
// Release after Press, so that both edges in one pass still make a full click. Hover comes last,
// when a release has already emptied pressed.
void UICamera::ProcessPointer(MouseOrTouch& pointer, Edges edges) {
  const auto hovers_elsewhere = [&] {
    // While something is pressed, hover stays where it was. This is asked twice because Press and
    // Release change the answer.
    return !pointer.pressed && pointer.hover != pointer.current;
  };
  if (hovers_elsewhere() && pointer.hover) HideTooltip();
  if (pointer.pressed && pointer.delta.get_sqrMagnitude() != 0) Drag(pointer);
  if (edges.pressed) Press(pointer);
  if (edges.released) Release(pointer);
  if (useMouse && hovers_elsewhere()) {
    mTooltipTime = Time::get_realtimeSinceStartup() + tooltipDelay;
    pointer.hover = pointer.current;
  }
}

void UICamera::Drag(MouseOrTouch& pointer) {
  HideTooltip();
  pointer.totalDelta += pointer.delta;
  OnlickNotice();
  SendMessage(pointer.pressed, "OnDrag", pointer, pointer.delta);

  const float radius = &pointer == mMouse.get() ? kMouseClickRadius : kTouchClickRadius;
  // Once lost, the click does not come back, even if the pointer returns. The sum counts, not the
  // single step: a mouse that moves by (3, 0) and then (4, 0) is 7 away, beyond its radius of 5.
  if (pointer.totalDelta.get_magnitude() > radius) pointer.considerForClick = false;
}

void UICamera::Press(MouseOrTouch& pointer) {
  HideTooltip();
  pointer.pressed = pointer.current;
  pointer.considerForClick = true;
  // Starts afresh, so that the click radius and the swipe measure this press alone.
  pointer.totalDelta = {};
  pointer.isPressed = true;
  SendMessage(pointer.pressed, "OnPress", pointer, true);

  // Pressing anything but the selection drops it at once; the new object is selected only when it
  // is released in place.
  if (pointer.pressed != mSel) {
    HideTooltip();
    set_selectedObject(nullptr);
  }
  if (const Handle<UICamera> input = FindCameraForLayer(UILayerNum)) {
    OnEffectPlay(input->mCam->ScreenToWorldPoint(pointer.pos));
  }
}

void UICamera::Release(MouseOrTouch& pointer) {
  HideTooltip();
  // The copy keeps the later messages going to the object that was pressed, even if a handler
  // changes the record. A pointer that pressed nothing sends none of them, not even a drop.
  if (const Handle<GameObject> pressed = pointer.pressed) {
    pointer.isPressed = false;
    if (pressed == pointer.hover) SendMessage(pressed, "OnHover", pointer, true);
    if (pressed == pointer.current) {
      ReleaseInPlace(pointer);
    } else {
      SendMessage(pointer.current, "OnDrop", pointer, pressed);
    }
    if (const SliderVector swipe = SwipeOf(pointer.totalDelta, WipeThreshold);
        canReconSwipe && swipe != SliderVector::none) {
      SendMessage(pressed, "OnSwipe", pointer, swipe);
    }
    // Last of all, so the receiver learns of the click, drop or swipe before the press ends.
    SendMessage(pressed, "OnPress", pointer, false);
  }
  pointer.pressed = nullptr;
}

void UICamera::ReleaseInPlace(MouseOrTouch& pointer) {
  if (pointer.pressed != mSel) {
    // Set before the message, so that an OnSelect handler already finds the new selection.
    mSel = pointer.pressed;
    SendMessage(pointer.pressed, "OnSelect", pointer, true);
  }
  if (pointer.considerForClick) {
    OnlickNotice();
    SendMessage(pointer.pressed, "OnClick", pointer, pointer.pressed);
  }
}

void UICamera::OnEffectPlay(Vector3 worldPos) {
  LuaInstance::instance().client_table_ref.CallMethod("OnClickEffectPlay", worldPos);
}

void UICamera::OnlickNotice() {
  const LuaState lua = LuaInstance::instance().Get();
  // The guard restores the Lua stack, on which a failing chunk leaves its error message.
  const StackGuard guard(lua);
  lua.L_DoString("Client.OnlickNotice()");
}

}  // namespace client
