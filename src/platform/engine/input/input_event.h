#pragma once

#include <string>
#include <variant>

#include "platform/engine/input/key_code.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector2.h"

// What the window, a test or a driver hands to Input::Post. Positions are in pixels of the screen,
// from the bottom left.

namespace OrvanEngine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A key or a mouse button. Going down again while held is a repeat: it types, but has no edge.
struct KeyEvent {
  KeyCode key = KeyCode::None;
  bool down = true;
};

struct MouseMoveEvent {
  Vector2 position;
};

struct ScrollEvent {
  Vector2 notches;
};

struct TouchEvent {
  int finger = 0;  ///< Becomes the touch's fingerId.
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  float pressure = 1;
};

/// Finished text, which ends any composition.
struct TextEvent {
  std::string text;
};

/// What the input method shows while it composes.
struct CompositionEvent {
  std::string text;
};

struct AttitudeEvent {
  Quaternion attitude;
};

/// The window no longer gets input: keys go up, touches are cancelled, the keyboard closes.
struct InterruptEvent {};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, ScrollEvent, TouchEvent, TextEvent,
                                CompositionEvent, AttitudeEvent, InterruptEvent>;

}  // namespace OrvanEngine
