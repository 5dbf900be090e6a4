#pragma once

#include <vector>

#include "base/types/annotations.h"

namespace OrvanEngine {

/// Tangents are slopes, in value per unit of time. An infinite one makes a step.
struct SK_VALUE Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  Keyframe() = default;
  Keyframe(float time, float value) : time(time), value(value) {}
  Keyframe(float time, float value, float in_tangent, float out_tangent)
      : time(time), value(value), inTangent(in_tangent), outTangent(out_tangent) {}
};

/// A cubic curve through its keys, which holds the value of each end beyond that end.
struct SK_VALUE AnimationCurve {
  std::vector<Keyframe> keys;  ///< In order of time.

  static AnimationCurve Linear(float start_time, float start_value, float end_time,
                               float end_value);
  static AnimationCurve EaseInOut(float start_time, float start_value, float end_time,
                                  float end_value);

  int get_length() const { return static_cast<int>(keys.size()); }

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  /// Returns the key's index, or -1 and changes nothing when there is a key at that time.
  int AddKey(Keyframe key);
};

}  // namespace OrvanEngine
