/*
 * Grows, tests and transforms boxes, working per axis on centre and half-size.
 */
#include "platform/engine/math/bounds.h"

namespace OrvanEngine {
namespace {

Vector3 Abs(Vector3 v) { return Vector3::Max(v, -v); }

}  // namespace

void Bounds::Encapsulate(Vector3 point) {
  SetMinMax(Vector3::Min(get_min(), point), Vector3::Max(get_max(), point));
}

void Bounds::Encapsulate(Bounds other) {
  Encapsulate(other.get_min());
  Encapsulate(other.get_max());
}

bool Bounds::Intersects(Bounds other) const {
  // Boxes meet only if no axis has a gap: centres 3 apart with half-sizes 1 and 2 give 0, which
  // still touches.
  const Vector3 gap = Abs(center - other.center) - (extents + other.extents);
  return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
  // Absolute values stop turned edges from cancelling each other out.
  const Vector3 reach = Abs(matrix.MultiplyVector({extents.x, 0, 0})) +
                        Abs(matrix.MultiplyVector({0, extents.y, 0})) +
                        Abs(matrix.MultiplyVector({0, 0, extents.z}));
  return {matrix.MultiplyPoint3x4(center), reach * 2};
}

}  // namespace OrvanEngine
