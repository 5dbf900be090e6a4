/*
 * Queued SDL events become calls to Input, FrameLoop and Application. Pump first brings SDL's text
 * input and gyroscope into line with what the game wants, then hands each waiting event to
 * Dispatch, which picks a handler by type. Mouse and touch meet in PostTouch, which keeps the
 * fingers that are down in fingers_ and gives each the index of its slot as its id. Positions are
 * posted in Screen's pixels with y counted from the bottom, whether SDL gave them in window units
 * or as fractions.
 */
#include "platform/engine/window/backend/sdl_events.h"

#include <algorithm>
#include <utility>

#include "platform/engine/input/input.h"
#include "platform/engine/input/touch_screen_keyboard.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/window/backend/sdl_surface.h"

namespace OrvanEngine::sdl {
namespace {

// The left button's entry in fingers_. SDL keeps this device id for touches that come from a
// mouse, so the pair does not clash with a finger on a touch screen.
constexpr std::pair<SDL_TouchID, SDL_FingerID> kMouseFinger = {SDL_MOUSE_TOUCHID, 0};

// Keys whose SDL codes lie outside ASCII and the F1 to F12 run. The system's back button arrives
// as SDLK_AC_BACK, and so acts as Escape.
constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_AC_BACK, KeyCode::Escape},    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_UP, KeyCode::UpArrow},        {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},  {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},     {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},           {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},  {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
};

KeyCode ToKeyCode(SDL_Keycode key) {
  if (key >= 0 && key <= SDLK_DELETE) return static_cast<KeyCode>(key);  // Both are ASCII there.
  // This relies on KeyCode numbering its function keys in a row, as SDL does: SDLK_F3 becomes F1 +
  // 2.
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  }
  for (const auto& [theirs, ours] : kNamedKeys) {
    if (theirs == key) return ours;
  }
  // Such a key is still posted, as None.
  return KeyCode::None;
}

/// From fractions of the window, counted from the top left.
Vector2 FractionToScreen(float x, float y) {
  // SDL counts y downward and Screen upward: on a screen 720 pixels high, a y of 0.25 becomes 540.
  return {x * Screen::get_width(), (1 - y) * Screen::get_height()};
}

// Opens the first gyroscope that SDL lists. Null when sensors cannot be started, there is no
// gyroscope, or it does not open.
SDL_Sensor* OpenGyroscope() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_GYRO) return SDL_SensorOpen(index);
  }
  return nullptr;
}

}  // namespace

void Events::Pump() {
  SyncTextInput();
  SyncGyroscope();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Dispatch(event);
}

// Event types without a case are dropped.
void Events::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_APP_WILLENTERBACKGROUND:
      return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return SetPaused(false);
    case SDL_WINDOWEVENT:
      return OnWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are posted as well.
      return Input::Post(KeyEvent{ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT:
      return Input::Post(TextEvent{event.text.text});
    case SDL_TEXTEDITING:
      return Input::Post(CompositionEvent{event.edit.text});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return OnMouseMotion(event.motion);
    case SDL_MOUSEWHEEL:
      return Input::Post(ScrollEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return OnFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return OnFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return OnFinger(event.tfinger, TouchPhase::Ended);
    case SDL_SENSORUPDATE:
      return OnGyroscope(event.sensor);
  }
}

void Events::OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // SDL sends this for the program's own changes of size too, whereas SDL_WINDOWEVENT_RESIZED
      // tells only of those from outside. So a switch to fullscreen also reaches Screen.
      return surface_.ReportSize();
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return FrameLoop::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release of a held finger may never arrive once the focus is gone, so all slots are
      // freed at once. A late move or release then finds no slot, and PostTouch returns false for
      // it.
      fingers_ = {};
      Input::Post(InterruptEvent{});
      return FrameLoop::SetFocused(false);
  }
}

// Background and window events set the same flag, so the latest one decides. Window::RunFrame
// reads it through is_paused to tell whether to skip the frame.
void Events::SetPaused(bool paused) {
  paused_ = paused;
  FrameLoop::SetPaused(paused);
}

Vector2 Events::ToScreen(int x, int y) const {
  const Vector2 size = surface_.size();
  // Going through fractions covers displays where a window unit is not a pixel: with 1280 units
  // across 2560 pixels, x = 0 gives 1, the middle of the two pixels under it.
  return FractionToScreen((x + 0.5f) / size.x, (y + 0.5f) / size.y);  // The middle of the pixel.
}

// The left button acts as a finger, while the right and middle ones are posted as keys. Further
// buttons are ignored.
void Events::OnMouseButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.button == SDL_BUTTON_LEFT) {
    PostTouch(kMouseFinger, {.phase = down ? TouchPhase::Began : TouchPhase::Ended,
                             .position = ToScreen(event.x, event.y)});
  } else if (event.button == SDL_BUTTON_RIGHT || event.button == SDL_BUTTON_MIDDLE) {
    Input::Post(
        KeyEvent{event.button == SDL_BUTTON_RIGHT ? KeyCode::Mouse1 : KeyCode::Mouse2, down});
  }
}

void Events::OnMouseMotion(const SDL_MouseMotionEvent& event) {
  const Vector2 position = ToScreen(event.x, event.y);
  // While the left button holds a slot, motion is a touch that moves. Otherwise PostTouch refuses
  // it, and it is posted as a bare pointer move.
  if (!PostTouch(kMouseFinger, {.phase = TouchPhase::Moved, .position = position})) {
    Input::Post(MouseMoveEvent{position});
  }
}

void Events::OnFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  PostTouch(
      {event.touchId, event.fingerId},
      {.phase = phase, .position = FractionToScreen(event.x, event.y), .pressure = event.pressure});
}

// A finger that is down keeps its slot, and only Began may take a free one, the lowest. So ids are
// reused: with 0 and 1 down and 0 lifted, the next finger is 0 again. An eleventh finger gets no
// slot, and its moves and release are refused in turn.
bool Events::PostTouch(Finger finger, TouchEvent event) {
  auto slot = std::ranges::find(fingers_, std::optional(finger));
  if (slot == fingers_.end() && event.phase == TouchPhase::Began) {
    slot = std::ranges::find(fingers_, std::optional<Finger>());
  }
  if (slot == fingers_.end()) return false;

  *slot = event.phase == TouchPhase::Ended ? std::nullopt : std::optional(finger);
  // Taken from the slot's position, so Ended still carries the right id although the slot is
  // already empty.
  event.finger = static_cast<int>(slot - fingers_.begin());
  Input::Post(event);
  return true;
}

/// The sensor gives radians a second about right-handed axes, with z out of the display.
void Events::OnGyroscope(const SDL_SensorEvent& event) {
  // The first reading after the gyroscope is opened has none before it, so it counts as lasting 0
  // seconds and turns nothing.
  const Uint32 last = std::exchange(last_reading_, event.timestamp).value_or(event.timestamp);
  // Unsigned subtraction stays right when the millisecond count wraps round to 0.
  const float seconds = static_cast<float>(event.timestamp - last) / 1000;
  // Mirroring the z axis changes the handedness, and for a rotation that flips the x and y parts
  // and keeps z.
  const Vector3 spin(-event.data[0], -event.data[1], event.data[2]);
  const float degrees = spin.get_magnitude() * seconds * Mathf::Rad2Deg;
  // Multiplying on the right turns about the device's own axes: 1 radian a second for 20 ms adds
  // about 1.15 degrees. The attitude is a running product of such turns, so it is normalized each
  // time to keep rounding errors from piling up.
  attitude_ = (attitude_ * Quaternion::AngleAxis(degrees, spin)).get_normalized();
  Input::Post(AttitudeEvent{attitude_});
}

void Events::SyncGyroscope() {
  const bool wanted = Input::get_gyro()->get_enabled();
  // Only a change of the wish gets past here, so a gyroscope that failed to open is not tried
  // again each frame, but when the game next turns it off and on.
  if (std::exchange(gyroscope_wanted_, wanted) == wanted) return;
  if (gyroscope_) SDL_SensorClose(gyroscope_);
  gyroscope_ = wanted ? OpenGyroscope() : nullptr;
  // Without this, the time spent switched off would count as one long turn at the first new
  // reading.
  last_reading_.reset();
}

/// SDL's text input brings up the on-screen keyboard, and lets an input method take keys from the
/// game; so it runs only while the game wants text.
void Events::SyncTextInput() {
  const bool wanted = TouchScreenKeyboard::get_visible() ||
                      Input::get_imeCompositionMode() == IMECompositionMode::On;
  // SDL is asked rather than a flag of ours, since it may have started text input by itself along
  // with the video.
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!wanted) return SDL_StopTextInput();

  const Vector2 cursor = Input::get_compositionCursorPos();
  const Vector2 size = surface_.size();
  // The cursor is in Screen's pixels from the bottom, and SDL wants window units from the top.
  // Clamping keeps the place inside the window.
  SDL_Rect place = {Mathf::RoundToInt(Mathf::Clamp01(cursor.x / Screen::get_width()) * size.x),
                    Mathf::RoundToInt(Mathf::Clamp01(1 - cursor.y / Screen::get_height()) * size.y),
                    1, 1};
  SDL_SetTextInputRect(&place);
  SDL_StartTextInput();
}

}  // namespace OrvanEngine::sdl
