#pragma once

#include <optional>

#include "platform/engine/scene/time.h"

namespace client {

/// The timed change that looks and effects share: it runs from `beginTime` for `duration` seconds
/// of the scaled game clock, and writes only strictly inside that window. The frame that reaches
/// the end writes nothing, so the property keeps the value of the last frame inside, until the
/// next start. Never started (−10, 0.1), it never writes.
struct WindowTween {
  static constexpr float kIdleBegin = -10;
  static constexpr float kIdleDuration = 0.1f;

  /// How far along the window is now, when strictly inside it.
  static std::optional<float> Progress(float beginTime, float duration) {
    const float t = (OrvanEngine::Time::get_time() - beginTime) / duration;
    if (t > 0 && t < 1) return t;
    return std::nullopt;
  }
};

}  // namespace client
