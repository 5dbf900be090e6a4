#pragma once

#include <algorithm>
#include <chrono>

namespace OrvanEngine {

/// Says when frames are due. They keep to a steady beat, so that oversleeping does not add up; but
/// time lost to a slow frame is not made good by hurrying the next ones.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// When the next frame should start, given that the last one ends `now`. `rate` is above 0.
  Clock::time_point Next(Clock::time_point now, int rate) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / rate;
    due_ = std::max(due_ + period, now);
    return due_;
  }

 private:
  Clock::time_point due_;
};

}  // namespace OrvanEngine
