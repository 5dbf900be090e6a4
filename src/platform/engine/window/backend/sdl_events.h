#pragma once

#include <array>
#include <optional>

#include <SDL.h>

#include "platform/engine/input/input_event.h"

namespace OrvanEngine::sdl {

class Surface;

/// Turns SDL's events into Input's, and into the frame loop's pause, focus and quit.
class Events {
 public:
  explicit Events(Surface& surface) : surface_(surface) {}

  /// Handles all that wait, and tells SDL what kinds of input the game now wants.
  void Pump();

  bool is_paused() const { return paused_; }

 private:
  /// A finger as SDL names it: its device, and its id there.
  using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

  void Dispatch(const SDL_Event& event);
  void OnWindow(const SDL_WindowEvent& event);
  void OnMouseButton(const SDL_MouseButtonEvent& event);
  void OnMouseMotion(const SDL_MouseMotionEvent& event);
  void OnFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);
  void OnGyroscope(const SDL_SensorEvent& event);

  /// False for a finger that is not down.
  bool PostTouch(Finger finger, TouchEvent event);
  Vector2 ToScreen(int x, int y) const;
  void SetPaused(bool paused);
  void SyncTextInput();
  void SyncGyroscope();

  Surface& surface_;
  std::array<std::optional<Finger>, 10> fingers_;  // The index is the game's id for it.
  bool paused_ = false;
  bool gyroscope_wanted_ = false;
  SDL_Sensor* gyroscope_ = nullptr;  // SDL closes it when it quits.
  Quaternion attitude_;
  std::optional<Uint32> last_reading_;  // In milliseconds.
};

}  // namespace OrvanEngine::sdl
