#pragma once

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector4.h"

namespace OrvanEngine {

/// Transforms column vectors; by default the identity. `mRC` is row R of column C. The numbers lie
/// in memory column by column, as GL takes them.
struct SK_VALUE Matrix4x4 {
  float m00 = 1, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 1, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 1, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 1;

  static constexpr Matrix4x4 get_identity() { return {}; }
  static constexpr Matrix4x4 get_zero() { return {.m00 = 0, .m11 = 0, .m22 = 0, .m33 = 0}; }

  /// Scales, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
  static constexpr Matrix4x4 Translate(Vector3 by) {
    return {.m03 = by.x, .m13 = by.y, .m23 = by.z};
  }
  static constexpr Matrix4x4 Scale(Vector3 by) { return {.m00 = by.x, .m11 = by.y, .m22 = by.z}; }
  static Matrix4x4 Rotate(Quaternion rotation) { return TRS({}, rotation, Vector3::get_one()); }

  /// Projections in GL's convention: from a view that looks along -z to depths of -1..1.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);
  static Matrix4x4 Perspective(float vertical_angle, float aspect, float near, float far);

  /// All zero when there is none.
  Matrix4x4 get_inverse() const;
  Matrix4x4 get_transpose() const;
  float get_determinant() const;

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const { return get_transpose().GetColumn(index); }
  void SetColumn(int index, Vector4 column);

  /// With the perspective division.
  Vector3 MultiplyPoint(Vector3 point) const;
  constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
    return MultiplyVector(point) + Vector3(m03, m13, m23);
  }
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
  }

  Matrix4x4 operator*(const Matrix4x4& first) const;
  Vector4 operator*(Vector4 v) const;

  /// Exact.
  constexpr bool operator==(const Matrix4x4&) const = default;
  bool Equals(const Any& other) const { return other.Holds(*this); }

  SK_HOST_SECTION;

  const float* data() const { return &m00; }
};

}  // namespace OrvanEngine
