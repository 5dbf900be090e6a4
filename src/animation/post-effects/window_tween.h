#pragma once

#include <algorithm>

#include "platform/engine/scene/time.h"

namespace client {

/// The timing of a timed look on the scaled game clock. The value is written only while
/// 0 < t < 1, so the first and the last frame of the window leave the look as it was.
struct WindowTween {
  static constexpr float kShortestSeconds = 0.1f;
  static constexpr float kLongOver = -10;

  /// Starts a window of at least the shortest length, now.
  static void Begin(float& begin_time, float& duration, float seconds) {
    duration = std::max(kShortestSeconds, seconds);
    begin_time = OrvanEngine::Time::get_time();
  }

  /// Where the window stands, and whether it is open.
  static bool Progress(float begin_time, float duration, float& t) {
    t = (OrvanEngine::Time::get_time() - begin_time) / duration;
    return t > 0 && t < 1;
  }
};

}  // namespace client
