/*
 * Tells short presses from long ones and reports them to the script class. OnPress starts and ends
 * the timing, while Update adds up frame time and reports a long press as soon as the limit is
 * passed, without waiting for the release.
 */
#include "script-host/behaviours/lua_press_message_receiver.h"

#include "platform/engine/scene/time.h"
#include "script-host/behaviours/message_receivers.h"

namespace client {
namespace {

constexpr float kLongPressSeconds = 0.3f;

}  // namespace

void LuaPressMessageReceiver::Awake() { BindReceiver(*this, receiverBehaviour); }

void LuaPressMessageReceiver::OnPress(bool pressed) {
  if (!receiverBehaviour) return;
  // Read before SetPressing overwrites it. At a release after 0.2 s it is still true; after 0.5 s
  // Update has cleared it, so the release ends a long press.
  const bool was_short = isStartPress;
  SetPressing(pressed);

  if (eventFunction.empty()) {
    receiverBehaviour->CallFunction(get_gameObject(), "_OnPress", pressed);
  } else if (!pressed && !was_short) {
    ReportLongPress(false);
  } else if (!pressed && receiverBehaviour->get_gameObject() == get_gameObject()) {
    receiverBehaviour->CallFunctionWithoutSenderName(get_gameObject(), "OnClickSelf");
  }
}

void LuaPressMessageReceiver::Update() {
  if (!isStartPress) return;
  PressTime += OrvanEngine::Time::get_deltaTime();
  if (PressTime <= kLongPressSeconds) return;
  // Cleared first, so that one press is reported as long only once.
  SetPressing(false);
  ReportLongPress(true);
}

void LuaPressMessageReceiver::SetPressing(bool pressing) {
  isStartPress = pressing;
  PressTime = 0;
}

void LuaPressMessageReceiver::ReportLongPress(bool pressed) {
  if (eventFunction != "OnLongPress" || !receiverBehaviour) return;
  receiverBehaviour->CallFunction(get_gameObject(), "_OnLongPress", pressed);
}

}  // namespace client
