/*
 * Builds and combines 4x4 transforms by converting to glm types, letting glm do the arithmetic and
 * converting the result back. The methods share no state. Of those defined here SetColumn alone
 * changes its matrix, by editing a glm copy and assigning it back whole.
 */
#include "platform/engine/math/matrix4x4.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "base/error.h"
#include "base/portable_math.h"
#include "platform/engine/math/backend/glm_bridge.h"

namespace OrvanEngine {

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(ToGlm(rotation));
  // Scaling each rotated axis by its own factor equals rotation times scale, without a second
  // matrix product.
  return FromGlm(glm::mat4({axes[0] * scale.x, 0}, {axes[1] * scale.y, 0}, {axes[2] * scale.z, 0},
                           {ToGlm(translation), 1}));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near,
                           float far) {
  return FromGlm(glm::orthoRH_NO(left, right, bottom, top, near, far));
}

Matrix4x4 Matrix4x4::Perspective(float vertical_angle, float aspect, float near, float far) {
  // Through the frustum, since glm::perspective asserts on what scripts may pass.
  const float top = near * base::portable::Tan(vertical_angle * Mathf::Deg2Rad / 2);
  return FromGlm(glm::frustumRH_NO(-top * aspect, top * aspect, -top, top, near, far));
}

Matrix4x4 Matrix4x4::get_inverse() const {
  // The reciprocal is not finite when the determinant is 0, NaN, or so small that 1 / it
  // overflows.
  if (!std::isfinite(1 / get_determinant())) return get_zero();
  return FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::get_transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }

float Matrix4x4::get_determinant() const { return glm::determinant(ToGlm(*this)); }

Vector4 Matrix4x4::GetColumn(int index) const {
  return std::bit_cast<Vector4>(ToGlm(*this)[base::CheckIndex(index, 4)]);
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
  glm::mat4 matrix = ToGlm(*this);
  matrix[base::CheckIndex(index, 4)] = std::bit_cast<glm::vec4>(column);
  *this = FromGlm(matrix);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  const Vector4 result = *this * Vector4(point.x, point.y, point.z, 1);
  // The last row decides w. It stays 1 for a TRS matrix, while w = 0 has no finite point and gives
  // the zero vector.
  return result.w != 0 ? result.xyz() / result.w : Vector3();
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& first) const {
  // The right-hand matrix acts on a vector first, so Translate * Scale scales and then moves.
  return FromGlm(ToGlm(*this) * ToGlm(first));
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  return std::bit_cast<Vector4>(ToGlm(*this) * std::bit_cast<glm::vec4>(v));
}

}  // namespace OrvanEngine
