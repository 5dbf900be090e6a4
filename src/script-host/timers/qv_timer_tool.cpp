/*
 * Keeps a pausable clock by adding up, whenever it is read, the engine time that has passed since
 * the last reading. Every path goes through UpdateTimer, which does its work once for each new
 * engine time, so repeated readings in a frame agree. The smoothed delta is fed from there too,
 * once somebody has asked for it.
 */
#include "script-host/timers/qv_timer_tool.h"

#include <algorithm>
#include <numeric>

#include "platform/engine/scene/time.h"

namespace client {

using OrvanEngine::Time;

namespace {

constexpr float kInstant = 0.000001f;

}  // namespace

float QVTimerTool::GetEngineTime() { return Time::get_time() == 0 ? kInstant : Time::get_time(); }

float QVTimerTool::GetEngineDeltaTime() { return Time::get_deltaTime(); }

void QVTimerTool::Start() {
  mbEnable = true;
  Reset(0);
}

void QVTimerTool::Reset(float elapsed) {
  // Late in a run an instant is lost in the engine time's rounding, and no update follows.
  mfLastTime = mfCurrentTime = elapsed;
  mfLastEngineTime = GetEngineTime() - kInstant;
  UpdateTimer();
}

void QVTimerTool::SetEnabled(bool enabled) {
  // Catching up under the old state counts the time before a pause, and skips the paused stretch
  // on resuming.
  UpdateTimer();
  mbEnable = enabled;
}

bool QVTimerTool::IsRunning() const { return mbEnable && Time::get_timeScale() != 0; }

float QVTimerTool::GetDeltaTime() {
  if (!IsRunning()) return 0;
  UpdateTimer();
  return mfCurrentTime - mfLastTime;
}

float QVTimerTool::GetSmoothDeltaTime() {
  if (!IsRunning()) return 0;
  if (!mfSmoothTimes) InitSmoothTime();
  UpdateTimer();
  return mfLastSmoothDeltaTime;
}

float QVTimerTool::UpdateTimer() {
  const float now = GetEngineTime();
  if (mbEnable && now != mfLastEngineTime) {
    mfLastTime = mfCurrentTime;
    // The whole stretch since the last reading counts at the scale in force now.
    mfCurrentTime += (now - mfLastEngineTime) * GetTimeScale();
    if (mfSmoothTimes) UpdateSmoothTime(mfCurrentTime - mfLastTime);
  }
  // This moves on even while disabled, or the paused time would be added later.
  mfLastEngineTime = now;
  return mfCurrentTime;
}

void QVTimerTool::InitSmoothTime() {
  mfLastSmoothDeltaTime = GetEngineDeltaTime();
  mfSmoothTimes.emplace().fill(mfLastSmoothDeltaTime);
}

void QVTimerTool::UpdateSmoothTime(float delta) {
  auto& samples = *mfSmoothTimes;
  // A mean of 0 would cap every later sample at 0, and the clock would never move again.
  const float cap = mfLastSmoothDeltaTime != 0 ? mfLastSmoothDeltaTime * mfSmoothRate : delta;
  // With a mean of 0.02, a sample of 0.1 counts as 0.026, and the mean of ten samples at 0.02
  // rises only to 0.0206.
  samples[mnSmoothIndex] = std::min(delta, cap);
  mnSmoothIndex = (mnSmoothIndex + 1) % mnSmoothCount;
  mfLastSmoothDeltaTime = std::accumulate(samples.begin(), samples.end(), 0.0f) / mnSmoothCount;
}

}  // namespace client
