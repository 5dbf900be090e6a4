/*
 * Polls four keys and feeds the shared command buffer, comparing with the previous frame to send a
 * stop only on release.
 */
#include "battle/input/keyboard_input.h"

#include "platform/engine/input/input.h"

namespace client {

using namespace OrvanEngine;

namespace {

float Axis(KeyCode negative, KeyCode positive) {
  return Input::GetKey(negative) ? -1 : Input::GetKey(positive) ? 1 : 0;
}

}  // namespace

void KeyboardInput::Update() {
  if (!is_enabled()) return;
  const float x = Axis(KeyCode::A, KeyCode::D);
  const float y = Axis(KeyCode::S, KeyCode::W);
  const bool is_moving = x != 0 || y != 0;
  if (is_moving) {
    DoMsg(MoveData(x, y));
  } else if (was_moving_) {
    DoMsg(StopData());
  }
  // Left alone while disabled, so a run cut short by disabling still yields a stop once enabled
  // without keys.
  was_moving_ = is_moving;
  PushDataToLua();
}

}  // namespace client
