#pragma once

#include <cmath>
#include <numbers>

#include "base/number.h"
#include "base/types/annotations.h"

namespace OrvanEngine {

/// The single-precision arithmetic that <cmath> lacks. Angles are in degrees. Every function is
/// defined for every input, NaN and the infinities included.
class SK_STATIC Mathf {
 public:
  static constexpr float PI = std::numbers::pi_v<float>;
  static constexpr float Deg2Rad = PI / 180;
  static constexpr float Rad2Deg = 180 / PI;

  /// Unlike std::clamp this allows `min` above `max`.
  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

  /// 1 for zero.
  static constexpr float Sign(float value) { return value >= 0 ? 1 : -1; }

  /// `t` is clamped to 0..1.
  static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

  /// Where the value lies from `a` to `b`, within 0..1; 0 when they are equal.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
  }

  static float MoveTowards(float current, float target, float max_delta);

  /// The value wrapped into 0..length; 0 when that has no answer.
  static float Repeat(float value, float length);
  static float PingPong(float value, float length);

  /// The shortest turn from one angle to the other, in -180..180.
  static float DeltaAngle(float from, float to);

  static bool Approximately(float a, float b);

  /// A tie rounds to the even number. Results beyond an int saturate.
  static float Round(float value) { return std::nearbyint(value); }
  static int RoundToInt(float value) { return base::Truncate(Round(value)); }
  static int FloorToInt(float value) { return base::Truncate(std::floor(value)); }
  static int CeilToInt(float value) { return base::Truncate(std::ceil(value)); }
};

}  // namespace OrvanEngine
