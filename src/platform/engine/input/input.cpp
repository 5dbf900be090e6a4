/*
 * Carries input from whichever thread posts it to the game code that polls it. Post appends to a
 * locked queue; once per frame BeginFrame clears the last frame's edges and feeds the queue,
 * oldest first, to the shared InputState. The getters read that state directly and without a lock,
 * so only the queue is guarded against other threads. Mouse buttons are ordinary keys here, and
 * the axes are worked out from held keys and summed movement.
 */
#include "platform/engine/input/input.h"

#include <algorithm>
#include <mutex>

#include "base/error.h"
#include "base/immortal.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/frame_loop.h"

namespace OrvanEngine {
namespace {

constexpr int kMouseButtons = 3;
constexpr float kAxisPerStep = 0.1f;

// The mutex guards events; Post, BeginFrame and Reset take it before they touch the list.
struct Queue {
  std::mutex mutex;
  std::vector<InputEvent> events;
};

InputState& State() { return base::Immortal<InputState>(); }

void BeginFrame() {
  // Must come before the loop: the edges left from last frame are what made an event wait, and it
  // would be refused again.
  State().BeginFrame();
  auto& [mutex, events] = base::Immortal<Queue>();
  // Held while events are applied, so a Post from another thread waits, and one made from inside
  // Apply would deadlock.
  const std::scoped_lock lock(mutex);
  // Stops at the first refusal so that nothing overtakes it. If A goes down and up between two
  // frames, the down is applied and the up, with all behind it, stays queued for the next frame.
  auto waiting = events.begin();
  while (waiting != events.end() && State().Apply(*waiting)) ++waiting;
  events.erase(events.begin(), waiting);
}

// Whoever reads input has it stepped by the frame loop, with or without a window.
[[maybe_unused]] const bool kHooked = (FrameLoop::on_begin().Add(&BeginFrame), true);

// Relies on the mouse codes being consecutive: button 2 gives 323 + 2 = 325, which is Mouse2.
KeyCode MouseKey(int button) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) +
                              base::CheckIndex(button, kMouseButtons));
}

// Two keys for one direction still count as 1, so opposite directions cancel to 0 in GetAxis.
float EitherHeld(KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b) ? 1 : 0; }

}  // namespace

bool Gyroscope::get_enabled() const { return State().gyroscope_enabled; }
void Gyroscope::set_enabled(bool enabled) { State().gyroscope_enabled = enabled; }
Quaternion Gyroscope::get_attitude() const { return State().attitude; }

bool Input::GetKey(KeyCode key) { return InputState::Contains(State().held, key); }
bool Input::GetKeyDown(KeyCode key) { return InputState::Contains(State().pressed, key); }
bool Input::GetKeyUp(KeyCode key) { return InputState::Contains(State().released, key); }
bool Input::get_anyKey() { return State().held.any(); }
bool Input::get_anyKeyDown() { return State().pressed.any(); }

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vector3 Input::get_mousePosition() { return State().mouse_position; }

float Input::GetAxis(std::string_view name) {
  using enum KeyCode;
  if (name == "Horizontal") return EitherHeld(D, RightArrow) - EitherHeld(A, LeftArrow);
  if (name == "Vertical") return EitherHeld(W, UpArrow) - EitherHeld(S, DownArrow);
  // Movement is the frame's sum and is not scaled by time: 25 pixels give 2.5.
  if (name == "Mouse X") return State().mouse_movement.x * kAxisPerStep;
  if (name == "Mouse Y") return State().mouse_movement.y * kAxisPerStep;
  return name == "Mouse ScrollWheel" ? State().scroll.y * kAxisPerStep : 0;
}

// This is the live list, which the next BeginFrame edits in place, so copy what must outlast the
// frame.
const std::vector<Touch>& Input::get_touches() { return State().touches; }
int Input::get_touchCount() { return static_cast<int>(State().touches.size()); }
Touch Input::GetTouch(int index) { return base::At(State().touches, index); }
bool Input::get_multiTouchEnabled() { return State().multi_touch; }
void Input::set_multiTouchEnabled(bool enabled) { State().multi_touch = enabled; }

const std::string& Input::get_inputString() { return State().typed; }
const std::string& Input::get_compositionString() { return State().composition; }
IMECompositionMode Input::get_imeCompositionMode() { return State().composition_mode; }
void Input::set_imeCompositionMode(IMECompositionMode mode) { State().composition_mode = mode; }
Vector2 Input::get_compositionCursorPos() { return State().composition_position; }
void Input::set_compositionCursorPos(Vector2 position) { State().composition_position = position; }

Ref<Gyroscope> Input::get_gyro() {
  struct Holder {
    Ref<Gyroscope> gyroscope = MakeRef<Gyroscope>();
  };
  // The object has no fields of its own; its accessors go to the shared state, so one instance
  // serves all callers.
  return base::Immortal<Holder>().gyroscope;
}

void Input::Post(InputEvent event) {
  auto& [mutex, events] = base::Immortal<Queue>();
  const std::scoped_lock lock(mutex);
  events.push_back(std::move(event));
}

void Input::Reset() {
  // Also restores the game's settings: multi-touch on, gyroscope off, composition mode Auto.
  State() = {};
  auto& [mutex, events] = base::Immortal<Queue>();
  const std::scoped_lock lock(mutex);
  events.clear();
}

}  // namespace OrvanEngine
