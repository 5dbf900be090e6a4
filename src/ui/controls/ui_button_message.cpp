#include "ui/controls/ui_button_message.h"

#include "platform/engine/scene/clock.h"
#include "resources/log/qv_debug.h"
#include "ui/input/ui_camera.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr double kLeastClickInterval = 0.3;

}  // namespace

void UIButtonMessage::OnPress(bool isPressed) {
  if (trigger != Trigger::OnClick) {
    if (trigger == (isPressed ? Trigger::OnPress : Trigger::OnRelease)) Send();
  } else if (isPressed) {
    pressedPosition = UICamera::lastTouchPosition;
  } else if (TakeClick()) {
    Send();
  }
}

void UIButtonMessage::OnHover(bool isOver) {
  if (trigger == (isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut)) Send();
}

// The touch that presses or lifts, which with two fingers down need not be the first.
bool UIButtonMessage::TakeClick() {
  if (Vector3::Distance(pressedPosition, UICamera::lastTouchPosition) > CannelClickDis) {
    return false;
  }
  const double now = Clock::Now();
  if (now - clickTime < kLeastClickInterval) return false;
  clickTime = now;
  return true;
}

void UIButtonMessage::Send() {
  if (!get_isActiveAndEnabled() || functionName.empty()) return;
  if (!target) return QVDebug::Log(get_name() + " : Target is Null");

  // Copies, since a receiver may change or destroy this button.
  const std::string message = functionName;
  const Any self = get_gameObject();
  if (!includeChildren) return target->SendMessage(message, self);
  for (const Handle<Transform> receiver : target->GetComponentsInChildren<Transform>()) {
    if (receiver) receiver->SendMessage(message, self);
  }
}

}  // namespace client
