#pragma once

#include <array>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/matrix4x4.h"

namespace OrvanEngine {

/// The six planes around what a camera sees.
class Frustum {
 public:
  explicit Frustum(const Matrix4x4& world_to_clip) {
    const Vector4 w = world_to_clip.GetRow(3);
    for (int axis = 0; axis < 3; ++axis) {
      planes_[2 * axis] = w + world_to_clip.GetRow(axis);
      planes_[2 * axis + 1] = w - world_to_clip.GetRow(axis);
    }
  }

  /// False only for a box that lies wholly outside one plane.
  bool MaySee(const Bounds& box) const {
    for (const Vector4& plane : planes_) {
      const float reach = std::abs(plane.x * box.extents.x) + std::abs(plane.y * box.extents.y) +
                          std::abs(plane.z * box.extents.z);
      if (Vector3::Dot(plane.xyz(), box.center) + plane.w + reach < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vector4, 6> planes_;  // Their normals point inward.
};

}  // namespace OrvanEngine
