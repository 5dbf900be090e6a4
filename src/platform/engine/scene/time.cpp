/*
 * Keeps the game's clocks in one shared state. BeginFrame reads the real clock and advances the
 * scaled and unscaled times; NextFixedStep then lets the fixed time catch up in equal steps.
 * During a fixed step, the time and delta getters answer with the fixed values.
 */
#include "platform/engine/scene/time.h"

#include <algorithm>

#include "platform/engine/scene/clock.h"

namespace OrvanEngine {
namespace {

// Caps the time that one long frame can add to the scaled clock, and so the number of fixed steps
// that follow it.
constexpr double kLongestFrame = 1.0 / 3;

/// Sums of frame times fall short of a deadline by a rounding error; that must not cost a frame.
constexpr double kRounding = 1e-6;

struct State {
  double last_reading = 0;
  double time = 0;
  double delta = 0;
  double unscaled_time = 0;
  double unscaled_delta = 0;
  double fixed_time = 0;
  double level_load_time = 0;
  float fixed_delta = 0.02f;
  float scale = 1;
  int frame = 0;
  bool in_fixed_step = false;
} state;

double CurrentTime() { return state.in_fixed_step ? state.fixed_time : state.time; }

/// As std::clamp, but NaN gives the least.
float Limit(float value, float least, float most) {
  return value > least ? std::min(value, most) : least;
}

}  // namespace

float Time::get_time() { return static_cast<float>(CurrentTime()); }

float Time::get_deltaTime() {
  return state.in_fixed_step ? state.fixed_delta : static_cast<float>(state.delta);
}

float Time::get_timeSinceLevelLoad() {
  // Within a fixed step the fixed time can lag behind the moment of the load, which would make the
  // difference negative.
  return static_cast<float>(std::max(0.0, CurrentTime() - state.level_load_time));
}

float Time::get_unscaledTime() { return static_cast<float>(state.unscaled_time); }

float Time::get_unscaledDeltaTime() { return static_cast<float>(state.unscaled_delta); }

float Time::get_realtimeSinceStartup() { return static_cast<float>(Clock::Now()); }

float Time::get_fixedTime() { return static_cast<float>(state.fixed_time); }

float Time::get_fixedDeltaTime() { return state.fixed_delta; }

void Time::set_fixedDeltaTime(float seconds) { state.fixed_delta = Limit(seconds, 0.0001f, 10); }

float Time::get_fixedUnscaledDeltaTime() {
  // A scale of 0 would divide by zero. At a scale of 0.5, a step of 0.02 takes 0.04 real seconds.
  return state.scale > 0 ? state.fixed_delta / state.scale : state.fixed_delta;
}

bool Time::get_inFixedTimeStep() { return state.in_fixed_step; }

float Time::get_timeScale() { return state.scale; }

void Time::set_timeScale(float scale) { state.scale = Limit(scale, 0, 100); }

int Time::get_frameCount() { return state.frame; }

double Time::After(float seconds) { return CurrentTime() + (seconds > 0 ? seconds : 0); }

bool Time::HasReached(double deadline) { return state.time + kRounding >= deadline; }

void Time::BeginFrame() {
  const double now = Clock::Now();
  state.unscaled_delta = state.last_reading > 0 ? std::max(0.0, now - state.last_reading) : 0;
  state.last_reading = now;
  state.unscaled_time += state.unscaled_delta;
  // A gap of 0.5 seconds at scale 2 adds about 0.667 here, while the unscaled time gets the full
  // 0.5.
  state.delta = std::min(state.unscaled_delta, kLongestFrame) * state.scale;
  state.time += state.delta;
  ++state.frame;
}

// To be called until it returns false, which also ends the fixed step for the getters. With the
// time at 0.05 and steps of 0.02 from 0, it accepts 0.02 and 0.04 and refuses 0.06.
bool Time::NextFixedStep() {
  state.in_fixed_step = HasReached(state.fixed_time + state.fixed_delta);
  if (state.in_fixed_step) state.fixed_time += state.fixed_delta;
  return state.in_fixed_step;
}

void Time::MarkLevelLoad() { state.level_load_time = state.time; }

// Scale and fixed step return to their defaults too, and the next frame is measured from this
// reading.
void Time::Reset() { state = {.last_reading = Clock::Now()}; }

}  // namespace OrvanEngine
