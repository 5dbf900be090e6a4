/*
 * Does arithmetic on four floats as equals, with w treated like the other three in sums, products
 * and comparison. Matrix4x4 uses it for its columns and for points before the perspective
 * division.
 */
#pragma once

#include "platform/engine/math/vector3.h"

namespace OrvanEngine {

/// Four numbers: a shader value, a clip range, a homogeneous point.
struct SK_VALUE Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Vector4 get_zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 get_one() { return {1, 1, 1, 1}; }

  static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    // Clamping holds the result between the ends: t = -2 gives a, and t = 0.25 from 0 to 8 gives
    // 2.
    return a + (b - a) * Mathf::Clamp01(t);
  }

  constexpr Vector4 operator+(Vector4 b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
  constexpr Vector4 operator-(Vector4 b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
  constexpr Vector4 operator*(float f) const { return {x * f, y * f, z * f, w * f}; }
  constexpr Vector4 operator/(float f) const { return {x / f, y / f, z / f, w / f}; }

  /// Within kVectorTolerance. Equals is exact.
  constexpr bool operator==(const Vector4& b) const {
    // The squared distance over all four components must stay below 1e-10, so a difference in w
    // alone can make two values unequal.
    return Dot(*this - b, *this - b) < kVectorTolerance * kVectorTolerance;
  }
  bool Equals(const Any& other) const {
    return other.Holds(*this) && Equals(*other.Unbox<Vector4>());
  }
  constexpr bool Equals(Vector4 b) const { return x == b.x && y == b.y && z == b.z && w == b.w; }

  int GetHashCode() const { return HashComponents({x, y, z, w}); }
  std::string ToString() const { return FormatComponents({x, y, z, w}, "F1"); }

  SK_HOST_SECTION;

  // Drops w without dividing by it. MultiplyPoint does that division itself.
  constexpr Vector3 xyz() const { return {x, y, z}; }
};

}  // namespace OrvanEngine
