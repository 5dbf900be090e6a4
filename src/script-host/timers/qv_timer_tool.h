#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "base/host_object.h"

namespace client {

/// A clock, in seconds, that follows the engine's scaled time at a speed of its own and can be
/// paused. Nobody needs to drive it: it catches up when it is read. It stands still until Start.
class QVTimerTool : public HostObject {
 public:
  /// Never exactly 0, which stands for "not yet read".
  static float GetEngineTime();
  static float GetEngineDeltaTime();

  /// Runs from 0.
  void Start();
  /// Sets the time, whether it runs or not.
  void Reset(float elapsed);
  void Pause() { SetEnabled(false); }
  void Resume() { SetEnabled(true); }
  bool IsEnable() const { return mbEnable; }
  void SetTimeScale(float factor) { mfTimeScale = factor; }

  float GetTime() { return UpdateTimer(); }

  /// The time between this frame's reading and the last before it; 0 while paused.
  float GetDeltaTime();

  /// The mean of the last ten of those, none counted much above the mean before it.
  float GetSmoothDeltaTime();

  /// Whether it has yet to be read in this frame.
  bool IsUpdateTimer() const { return GetEngineTime() != mfLastEngineTime; }

 protected:
  virtual float GetTimeScale() const { return mfTimeScale; }

 private:
  static constexpr std::size_t mnSmoothCount = 10;
  static constexpr float mfSmoothRate = 1.3f;

  void SetEnabled(bool enabled);
  bool IsRunning() const;
  float UpdateTimer();
  void InitSmoothTime();
  void UpdateSmoothTime(float delta);

  bool mbEnable = false;
  float mfLastEngineTime = 0;
  float mfCurrentTime = 0;
  float mfLastTime = 0;
  float mfTimeScale = 1;

  std::optional<std::array<float, mnSmoothCount>> mfSmoothTimes;  // From the first smooth reading.
  std::size_t mnSmoothIndex = 0;
  float mfLastSmoothDeltaTime = 0;
};

}  // namespace client
