/*
 * Plane geometry in degrees for the aiming indicators: angles between vectors, rotation, and the
 * test for a resting stick.
 */
#include "battle/aiming/aim_angles.h"

#include <algorithm>
#include <cmath>

namespace client::aim {

using OrvanEngine::Vector2;

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kNoLength = 1e-15f;
constexpr float kRest = 1e-10f;

}  // namespace

float Angle(Vector2 a, Vector2 b) {
  const float lengths = std::sqrt(a.get_sqrMagnitude() * b.get_sqrMagnitude());
  if (lengths < kNoLength) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  return std::acos(std::clamp(Vector2::Dot(a, b) / lengths, -1.0f, 1.0f)) * kDegrees;
}

float PolarAngle(Vector2 v, Vector2 reference) {
  const float a = Angle(reference, v);
  // Against -x the angle is turned to count from +x: (-1, 1) is 45 from -x, so 135.
  const float from_x = reference.x >= 0 ? a : 180 - a;
  return v.y < 0 ? -from_x : from_x;
}

Vector2 Rotated(Vector2 v, float degrees) {
  const float r = degrees / kDegrees;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool IsAtRest(Vector2 stick) { return stick.get_sqrMagnitude() < kRest; }

}  // namespace client::aim
