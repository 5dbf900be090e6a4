#pragma once

namespace OrvanEngine {

/// How one sound is to be heard at this moment.
struct Mix {
  static constexpr float kUnfiltered = 22000;

  float gain = 1;              ///< 0..1.
  float pitch = 1;             ///< Above 0.
  float pan = 0;               ///< From -1, left, to 1. Stereo sounds ignore it.
  float cutoff = kUnfiltered;  ///< Of the low-pass filter, in hertz.
  bool loop = false;
  bool paused = false;

  bool operator==(const Mix&) const = default;
};

}  // namespace OrvanEngine
