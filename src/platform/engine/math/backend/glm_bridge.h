#pragma once

#include <bit>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "platform/engine/math/matrix4x4.h"

// GLM does the algebra behind our value classes, and stays out of their headers.

namespace OrvanEngine {

inline glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
inline glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
inline glm::mat4 ToGlm(const Matrix4x4& m) { return std::bit_cast<glm::mat4>(m); }

inline Vector3 FromGlm(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline Matrix4x4 FromGlm(const glm::mat4& m) { return std::bit_cast<Matrix4x4>(m); }

}  // namespace OrvanEngine
