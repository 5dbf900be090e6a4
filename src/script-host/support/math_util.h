#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector2.h"

namespace client {

/// Angles, in degrees, and other small arithmetic for scripts and host alike.
class SK_STATIC MathUtil {
 public:
  /// These stand for "no position".
  static inline OrvanEngine::Vector2 InvalidV2{-100000, -100000};
  static inline OrvanEngine::Vector3 InvalidV3{-100000, -100000, -100000};

  static inline std::uint32_t callRandomTimes = 0;

  /// The heading of a unit vector on the ground, from +x toward +z: as a turn about Z, and as an
  /// angle in [0, 360).
  static OrvanEngine::Quaternion VectorToQuat(OrvanEngine::Vector3 v);
  static float Direct2Angle(OrvanEngine::Vector3 v);

  /// Into [0, 360); 0 for an angle that is not finite.
  static float AdjustAngle(float angle);

  /// A turn about Y.
  static OrvanEngine::Quaternion Angle2Quat(float angle);

  /// The short way round, 0..180.
  static float DistanceAngles(float a0, float a1);

  /// -1 when the short way from `a0` to `a1` counts upward, else 1.
  static int GetRotateAngle(float a0, float a1);

  static OrvanEngine::Vector3 VectorMul(OrvanEngine::Vector3 a, OrvanEngine::Vector3 b);
  static float SqrDistance(OrvanEngine::Vector3 p0, OrvanEngine::Vector3 p1, bool needY);

  /// 1 to `m`. It is mixed from the frame's times, so it is no use for lock-step logic.
  static int GetRandomInt(int m);

  /// `a` less `b`. Throws for a text that is no decimal 32-bit integer.
  static int CalculateReduceByString(const std::string& a, const std::string& b);

  /// `num` divided by `rate`, to seven digits.
  static std::string FloatToString(float num, float rate);
};

}  // namespace client
