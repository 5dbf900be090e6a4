/*
 * Folds input events into the state that a frame shows. Apply passes each event to the On overload
 * for its type, which either takes it and returns true or returns false before changing anything.
 * It refuses when a second change in the same frame would hide the first, so BeginFrame has to
 * clear the edges before refused events are tried again. The finger that starts alone also drives
 * the mouse, and an active TouchScreenKeyboard draws typing away from the game.
 */
#include "platform/engine/input/input_state.h"

#include <algorithm>

#include "platform/engine/input/touch_screen_keyboard.h"

namespace OrvanEngine {
namespace {

bool IsOver(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool IsMouseButton(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2; }

}  // namespace

void InputState::BeginFrame() {
  pressed.reset();
  released.reset();
  mouse_movement = scroll = {};
  typed.clear();
  // Ended touches go first; the loop below would otherwise turn them Stationary and keep them
  // listed for good.
  std::erase_if(touches, IsOver);
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
}

bool InputState::Apply(const InputEvent& event) {
  return std::visit([this](const auto& alternative) { return On(alternative); }, event);
}

void InputState::SetKey(KeyCode key, bool down) {
  const auto index = static_cast<std::size_t>(key);
  // A repeat matches held and so leaves no edge. A negative code becomes a huge index and is
  // stopped by the range test before held is read.
  if (key == KeyCode::None || index >= kKeyCount || held[index] == down) return;
  held[index] = down;
  (down ? pressed : released)[index] = true;
}

void InputState::MoveMouse(Vector2 position) {
  // Takes the old position while storing the new one, so moves add up: x going 10, 14, 20 adds 4
  // and then 6.
  mouse_movement += position - std::exchange(mouse_position, position);
}

bool InputState::On(const KeyEvent& event) {
  // Only a real change waits. A repeated down equals the held state and passes, even in the frame
  // of the first press.
  if (HasEdge(event.key) && event.down != Contains(held, event.key)) return false;

  const Ref<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::Current();
  // Releases and mouse buttons are let through, so a key that was held when the keyboard opened
  // can still go up.
  if (keyboard && event.down && !IsMouseButton(event.key) &&
      TouchScreenKeyboard::Takes(event.key)) {
    if (composition.empty()) keyboard->Press(event.key);  // Else it is the input method's.
    return true;
  }
  SetKey(event.key, event.down);
  if (event.down && composition.empty()) {
    if (event.key == KeyCode::Backspace) typed += '\b';
    if (event.key == KeyCode::Return || event.key == KeyCode::KeypadEnter) typed += '\n';
  }
  return true;
}

bool InputState::On(const MouseMoveEvent& event) {
  // A click stays where it happened.
  if (HasEdge(KeyCode::Mouse0) || HasEdge(KeyCode::Mouse1) || HasEdge(KeyCode::Mouse2))
    return false;
  MoveMouse(event.position);
  return true;
}

bool InputState::On(const ScrollEvent& event) {
  scroll += event.notches;
  return true;
}

bool InputState::BeginTouch(const TouchEvent& event) {
  // True for an empty list too, and when the touches left in it have all ended this frame.
  const bool is_first = std::ranges::all_of(touches, IsOver);
  // The last finger's lift has just released the button, so a new press must wait.
  if (is_first && HasEdge(KeyCode::Mouse0)) return false;
  // Returning true drops the event instead of delaying it. The finger is never listed, so its
  // later moves and its end are dropped as well.
  if (!is_first && !multi_touch) return true;

  touches.push_back({event.finger, TouchPhase::Began, event.position, {}, event.pressure});
  if (is_first) {
    mouse_finger_ = event.finger;
    // Set directly, not through MoveMouse, so the jump to a new finger does not count as mouse
    // movement.
    mouse_position = event.position;
    SetKey(KeyCode::Mouse0, true);
  }
  return true;
}

bool InputState::On(const TouchEvent& event) {
  const auto touch = std::ranges::find(touches, event.finger, &Touch::fingerId);
  if (touch == touches.end()) return event.phase != TouchPhase::Began || BeginTouch(event);
  // Even a move waits while the touch is Began, so that phase is seen for a whole frame. An ended
  // touch must leave the list before its finger id can be used again.
  if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;

  const Vector2 step = event.position - std::exchange(touch->position, event.position);
  // Several moves in one frame add up, and a later one with no step leaves the phase at Moved.
  touch->deltaPosition += step;
  touch->pressure = event.pressure;
  if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
    touch->phase = event.phase;
  } else if (step != Vector2()) {
    touch->phase = TouchPhase::Moved;
  }

  if (mouse_finger_ == event.finger) {
    // Moving before the release makes the button go up where the finger lifted.
    MoveMouse(event.position);
    if (IsOver(*touch)) {
      SetKey(KeyCode::Mouse0, false);
      // Fingers still down do not inherit the mouse; it waits for one that begins alone.
      mouse_finger_.reset();
    }
  }
  return true;
}

bool InputState::On(const TextEvent& event) {
  composition.clear();
  if (const Ref<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::Current()) {
    keyboard->Type(event.text);
  } else {
    typed += event.text;
  }
  return true;
}

bool InputState::On(const CompositionEvent& event) {
  composition = event.text;
  return true;
}

bool InputState::On(const AttitudeEvent& event) {
  if (gyroscope_enabled) attitude = event.attitude;
  return true;
}

bool InputState::On(const InterruptEvent&) {
  const auto just_began = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
  // Cancelling now would hide a press or a touch that no frame has shown yet.
  if (pressed.any() || std::ranges::any_of(touches, just_began)) return false;

  // Adds to the releases already made in this frame while emptying held.
  released |= std::exchange(held, {});
  for (Touch& touch : touches) {
    if (!IsOver(touch)) touch.phase = TouchPhase::Canceled;
  }
  mouse_finger_.reset();
  composition.clear();
  if (const Ref<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::Current()) {
    keyboard->set_active(false);
  }
  return true;
}

}  // namespace OrvanEngine
