/*
 * Defines three-float arithmetic that the other vector types and the quaternion build on. Values
 * are passed and returned by copy, and only Set, set_Item, Normalize and the compound assignments
 * change a vector in place. Lengths derive from Dot, and interpolation from the plain operators.
 * Comparison comes in two strengths, a tolerant operator and an exact Equals, and hashing goes
 * with the exact one.
 */
#pragma once

#include <cmath>
#include <string>

#include "base/any.h"
#include "platform/engine/math/components.h"
#include "platform/engine/math/mathf.h"

namespace OrvanEngine {

/// A point or a direction. Space is left-handed: x is right, y up and z forward.
struct SK_VALUE Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  // Leaves z at its default of 0.
  constexpr Vector3(float x, float y) : x(x), y(y) {}

  static constexpr Vector3 get_zero() { return {0, 0, 0}; }
  static constexpr Vector3 get_one() { return {1, 1, 1}; }
  static constexpr Vector3 get_right() { return {1, 0, 0}; }
  static constexpr Vector3 get_left() { return {-1, 0, 0}; }
  static constexpr Vector3 get_up() { return {0, 1, 0}; }
  static constexpr Vector3 get_down() { return {0, -1, 0}; }
  static constexpr Vector3 get_forward() { return {0, 0, 1}; }
  static constexpr Vector3 get_back() { return {0, 0, -1}; }

  float get_Item(int index) const;
  void set_Item(int index, float value);
  void Set(float new_x, float new_y, float new_z) { *this = {new_x, new_y, new_z}; }

  float get_magnitude() const { return std::sqrt(get_sqrMagnitude()); }
  // The dot product of a vector with itself is its squared length: (3, 4, 0) gives 25, and a
  // magnitude of 5.
  constexpr float get_sqrMagnitude() const { return Dot(*this, *this); }

  /// Zero for a vector too short to have a direction.
  Vector3 get_normalized() const;
  // Returns a new vector, while the member without arguments overwrites its own.
  static Vector3 Normalize(Vector3 v) { return v.get_normalized(); }
  void Normalize() { *this = get_normalized(); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    // Perpendicular to both, and zero when they are parallel. Right cross up is forward; swapping
    // the operands flips the sign, so the order matters to callers such as LookRotation.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);
  static float Distance(Vector3 a, Vector3 b) { return (a - b).get_magnitude(); }

  /// In degrees, 0..180; 0 when either vector is next to nothing.
  static float Angle(Vector3 from, Vector3 to);

  /// `t` is clamped to 0..1.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // A t outside 0..1 runs past the ends: 1.5 lands half the distance beyond b. MoveTowards relies
  // on this form, having worked out its own fraction.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float max_distance);
  static Vector3 ClampMagnitude(Vector3 v, float max_length);

  constexpr Vector3 operator+(Vector3 b) const { return {x + b.x, y + b.y, z + b.z}; }
  constexpr Vector3 operator-(Vector3 b) const { return {x - b.x, y - b.y, z - b.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float f) const { return {x * f, y * f, z * f}; }
  friend constexpr Vector3 operator*(float f, Vector3 v) { return v * f; }
  // Dividing by 0 is not caught and gives infinities or NaN, so callers check the length first
  // where it may be 0.
  constexpr Vector3 operator/(float f) const { return {x / f, y / f, z / f}; }
  constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  constexpr Vector3& operator*=(float f) { return *this = *this * f; }

  /// Within kVectorTolerance. Equals is exact.
  constexpr bool operator==(const Vector3& b) const {
    // Compares squares to avoid the root. A gap of 0.000005 squares to 2.5e-11, below 1e-10, and
    // counts as equal. A NaN component makes the comparison false, even of a vector with itself.
    return (*this - b).get_sqrMagnitude() < kVectorTolerance * kVectorTolerance;
  }
  bool Equals(const Any& other) const {
    return other.Holds(*this) && Equals(*other.Unbox<Vector3>());
  }
  constexpr bool Equals(Vector3 b) const { return x == b.x && y == b.y && z == b.z; }

  // Components equal under Equals give equal hashes, but neighbours within the tolerance need not.
  // A hashed container should therefore compare with Equals.
  int GetHashCode() const { return HashComponents({x, y, z}); }
  std::string ToString() const { return FormatComponents({x, y, z}, "F1"); }
};

}  // namespace OrvanEngine
