#pragma once

#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/render/device_slot.h"

namespace OrvanEngine {

class Mesh;
class Texture;

/// The pose of a skinned mesh: for each bone, from the mesh's space to the world.
struct BonePalette {
  std::vector<Matrix4x4> matrices;
  mutable DeviceSlot slot;
};

/// A mesh in its place. It owns nothing, and lasts only while one camera draws.
struct Geometry {
  const Mesh* mesh = nullptr;  ///< Null draws nothing.
  Matrix4x4 object_to_world;
  const BonePalette* bones = nullptr;
  const Texture* main_texture = nullptr;  ///< In place of the material's.
  Color tint = {1, 1, 1, 1};
  bool as_lines = false;  ///< Every two vertices are a line, and the triangles do not count.

  /// Whether a negative scale turns its faces inside out. A skin goes by its first bone.
  bool IsMirrored() const {
    const Matrix4x4& m = bones ? bones->matrices.front() : object_to_world;
    const Vector3 normal = Vector3::Cross({m.m00, m.m10, m.m20}, {m.m01, m.m11, m.m21});
    return Vector3::Dot(normal, {m.m02, m.m12, m.m22}) < 0;
  }
};

}  // namespace OrvanEngine
