#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/input/input.h"

namespace OrvanEngine {

/// What the events so far have made of the devices. Input is its face.
class InputState {
 public:
  static constexpr std::size_t kKeyCount = 512;
  using Keys = std::bitset<kKeyCount>;

  /// False for a code that is no key's.
  static bool Contains(const Keys& keys, KeyCode key) {
    return static_cast<std::size_t>(key) < kKeyCount && keys[static_cast<std::size_t>(key)];
  }

  /// Forgets the last frame's edges, movements and text.
  void BeginFrame();

  /// False, with nothing changed, for an event that must wait for the next frame.
  bool Apply(const InputEvent& event);

  Keys held, pressed, released;
  Vector2 mouse_position, mouse_movement, scroll;
  std::vector<Touch> touches;
  std::string typed, composition;
  Quaternion attitude;

  // What the game has asked for.
  bool multi_touch = true;
  bool gyroscope_enabled = false;
  IMECompositionMode composition_mode = IMECompositionMode::Auto;
  Vector2 composition_position;

 private:
  bool On(const KeyEvent& event);
  bool On(const MouseMoveEvent& event);
  bool On(const ScrollEvent& event);
  bool On(const TouchEvent& event);
  bool On(const TextEvent& event);
  bool On(const CompositionEvent& event);
  bool On(const AttitudeEvent& event);
  bool On(const InterruptEvent& event);

  bool HasEdge(KeyCode key) const { return Contains(pressed, key) || Contains(released, key); }
  void SetKey(KeyCode key, bool down);
  void MoveMouse(Vector2 position);
  bool BeginTouch(const TouchEvent& event);

  std::optional<int> mouse_finger_;  // The one that works the mouse.
};

}  // namespace OrvanEngine
