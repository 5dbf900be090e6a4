#pragma once

#include "base/types/annotations.h"

namespace OrvanEngine {

/// The frame's times, in seconds. All but the real time stand still during a frame.
class SK_STATIC Time {
 public:
  /// Scaled. A hitch counts for at most a third of a second. Inside a fixed step, these two are
  /// that step's.
  static float get_time();
  static float get_deltaTime();
  static float get_timeSinceLevelLoad();

  static float get_unscaledTime();
  static float get_unscaledDeltaTime();
  static float get_realtimeSinceStartup();

  static float get_fixedTime();
  static float get_fixedDeltaTime();
  /// 0.02 at first; kept within 0.0001..10.
  static void set_fixedDeltaTime(float seconds);
  /// The real time that a fixed step stands for; the step itself while time stands still.
  static float get_fixedUnscaledDeltaTime();
  static bool get_inFixedTimeStep();

  static float get_timeScale();
  /// Counts from the next frame; kept within 0..100.
  static void set_timeScale(float scale);

  /// 1 in the first frame.
  static int get_frameCount();

  SK_HOST_SECTION;

  /// Deadlines in scaled time, which stay exact however long the game has run.
  static double After(float seconds);
  static bool HasReached(double deadline);

  // For the frame loop.
  static void BeginFrame();
  /// Enters the next fixed step that is due; false, and back in the frame, when none is.
  static bool NextFixedStep();
  static void MarkLevelLoad();
  /// Back to before the first frame.
  static void Reset();
};

}  // namespace OrvanEngine
