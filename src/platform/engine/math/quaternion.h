#pragma once

#include <string>

#include "platform/engine/math/vector3.h"

namespace OrvanEngine {

/// A rotation; by default none. Angles are in degrees, and positive ones turn clockwise as seen
/// from the tip of the axis.
struct SK_VALUE Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion get_identity() { return {}; }

  /// Euler angles turn about Z, then X, then Y. They are read back in 0..360.
  static Quaternion Euler(float about_x, float about_y, float about_z);
  static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
  Vector3 get_eulerAngles() const;
  void set_eulerAngles(Vector3 angles) { *this = Euler(angles); }

  /// These give the identity for a vector that has no direction.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion LookRotation(Vector3 forward, Vector3 up);
  static Quaternion LookRotation(Vector3 forward) {
    return LookRotation(forward, Vector3::get_up());
  }

  /// The identity for a quaternion of no length.
  Quaternion get_normalized() const;
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Angle(Quaternion a, Quaternion b);

  /// These go the short way round. `t` is clamped to 0..1.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float max_angle);

  /// `b` first, then this.
  Quaternion operator*(Quaternion b) const;
  Vector3 operator*(Vector3 v) const;

  /// Nearly the same four numbers. Equals is exact.
  constexpr bool operator==(const Quaternion& b) const { return Dot(*this, b) > 1 - 1e-6f; }
  bool Equals(const Any& other) const {
    const Quaternion* const b = other.Unbox<Quaternion>();
    return b && Equals(*b);
  }
  constexpr bool Equals(Quaternion b) const { return x == b.x && y == b.y && z == b.z && w == b.w; }

  int GetHashCode() const { return HashComponents({x, y, z, w}); }
  std::string ToString() const { return FormatComponents({x, y, z, w}, "F1"); }
};

}  // namespace OrvanEngine
