#pragma once

#include "platform/engine/math/matrix4x4.h"

// glTF's space is right-handed and ours left-handed. Mirroring x keeps a model upright and facing
// +z, and it looks as it did from the same side.

namespace pack::gltf {

inline OrvanEngine::Vector3 Mirrored(OrvanEngine::Vector3 v) { return {-v.x, v.y, v.z}; }

inline OrvanEngine::Quaternion Mirrored(OrvanEngine::Quaternion q) {
  return {q.x, -q.y, -q.z, q.w};
}

/// From 16 numbers, column by column.
template <class Number>
OrvanEngine::Matrix4x4 MirroredMatrix(const Number* numbers) {
  OrvanEngine::Matrix4x4 matrix;
  for (int column = 0; column < 4; ++column, numbers += 4) {
    matrix.SetColumn(column, OrvanEngine::Vector4(numbers[0], numbers[1], numbers[2], numbers[3]));
  }
  constexpr auto kMirror = OrvanEngine::Matrix4x4::Scale({-1, 1, 1});
  return kMirror * matrix * kMirror;
}

}  // namespace pack::gltf
