/*
 * Does plane arithmetic on two floats and borrows the rest from Vector3. The implicit conversions
 * at the end carry a value there with z = 0 and back again, so normalising, angles, interpolation
 * and stepping follow the same tolerances and clamping in both types. Sums, products and lengths
 * are computed here directly.
 */
#pragma once

#include "platform/engine/math/vector3.h"

namespace OrvanEngine {

/// A point or a direction in a plane. It behaves as the Vector3 whose z is 0.
struct SK_VALUE Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 get_zero() { return {0, 0}; }
  static constexpr Vector2 get_one() { return {1, 1}; }
  static constexpr Vector2 get_right() { return {1, 0}; }
  static constexpr Vector2 get_left() { return {-1, 0}; }
  static constexpr Vector2 get_up() { return {0, 1}; }
  static constexpr Vector2 get_down() { return {0, -1}; }

  void Set(float new_x, float new_y) { *this = {new_x, new_y}; }

  float get_magnitude() const { return std::sqrt(get_sqrMagnitude()); }
  // Needs no square root, so it is the cheaper one for comparing lengths.
  constexpr float get_sqrMagnitude() const { return Dot(*this, *this); }
  // Inherits the tolerance: a vector no longer than kVectorTolerance becomes zero instead of being
  // divided by its tiny length.
  Vector2 get_normalized() const { return Vector3::Normalize(*this); }
  void Normalize() { *this = get_normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).get_magnitude(); }
  static float Angle(Vector2 from, Vector2 to) { return Vector3::Angle(from, to); }
  // t is clamped on the way, so 1.5 gives b.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector3::Lerp(a, b, t); }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float max_distance) {
    return Vector3::MoveTowards(current, target, max_distance);
  }

  constexpr Vector2 operator+(Vector2 b) const { return {x + b.x, y + b.y}; }
  constexpr Vector2 operator-(Vector2 b) const { return {x - b.x, y - b.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float f) const { return {x * f, y * f}; }
  friend constexpr Vector2 operator*(float f, Vector2 v) { return v * f; }
  constexpr Vector2 operator/(float f) const { return {x / f, y / f}; }
  constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  constexpr Vector2& operator*=(float f) { return *this = *this * f; }

  // Drops z silently. Being implicit, it lets a Vector3 result be returned as a Vector2.
  constexpr Vector2(Vector3 v) : x(v.x), y(v.y) {}
  constexpr operator Vector3() const { return {x, y, 0}; }

  // Tolerant, so it does not chain: a == b and b == c can hold while a == c fails.
  constexpr bool operator==(const Vector2& b) const { return Vector3(x, y) == Vector3(b.x, b.y); }
  bool Equals(const Any& other) const {
    return other.Holds(*this) && Equals(*other.Unbox<Vector2>());
  }
  constexpr bool Equals(Vector2 b) const { return x == b.x && y == b.y; }

  // Matches the exact Equals. Two vectors that are merely equal by == can hash differently, while
  // 0 and -0 hash alike.
  int GetHashCode() const { return HashComponents({x, y}); }
  std::string ToString() const { return FormatComponents({x, y}, "F1"); }
};

}  // namespace OrvanEngine
