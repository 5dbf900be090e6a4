#pragma once

#include <algorithm>
#include <chrono>

namespace OrvanEngine {

/// Says when frames are due. They keep to a steady beat, so that neither oversleeping nor a frame
/// that runs past its period by less than a period costs the rate: the frame after it starts at
/// once, and the one after that on the beat. A frame that runs a period or more late starts the
/// beat again from its end, so that a stall is not followed by a burst of frames.
///
/// The beat starts with the first frame, so that the second one is due a period after it, as every
/// later one is due a period after the one before.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// Call it as each frame starts. The first call starts the beat.
  void Begin(Clock::time_point now) {
    if (!started_) due_ = now;
    started_ = true;
  }

  /// When the next frame should start, given that the last one ends `now`. `rate` is above 0.
  Clock::time_point Next(Clock::time_point now, int rate) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / rate;
    due_ += period;
    if (now - due_ >= period) due_ = now;
    return std::max(due_, now);
  }

 private:
  Clock::time_point due_;
  bool started_ = false;
};

}  // namespace OrvanEngine
