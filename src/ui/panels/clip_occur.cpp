/*
 * Cuts a panel's clip range down to its overlap with an outer panel's. Start keeps the original
 * range, and LateUpdate takes both ranges to world space, intersects them and brings the result
 * back into this panel's space.
 */
#include "ui/panels/clip_occur.h"

#include "ui/common/vexa_math.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// As good as nothing. A size of 0 would stand for the whole screen.
constexpr Vector4 kNothing = {1, 1, 1, 1};

std::pair<Vector3, Vector3> WorldCorners(const UIPanel& panel, Vector4 range) {
  Vector3 min, max;
  ClipOccur::RangeToPoints(range, min, max);
  return {panel.get_transform()->TransformPoint(min), panel.get_transform()->TransformPoint(max)};
}

}  // namespace

void ClipOccur::RangeToPoints(Vector4 range, Vector3& min, Vector3& max) {
  // A range holds its centre in x and y and its size in z and w: (10, 0, 200, 100) runs from (-90,
  // -50) to (110, 50).
  min = {range.x - range.z / 2, range.y - range.w / 2};
  max = {range.x + range.z / 2, range.y + range.w / 2};
}

void ClipOccur::Start() {
  mSelf = GetComponent<UIPanel>();
  if (mSelf) mBackClipRange = mSelf->get_clipRange();
}

void ClipOccur::LateUpdate() {
  if (!parent || !mSelf) return;
  // Starts from the stored range, not the current one, which could only shrink and would never
  // widen again.
  const auto [own_min, own_max] = WorldCorners(*mSelf, mBackClipRange);
  const auto [outer_min, outer_max] = WorldCorners(*parent, parent->get_clipRange());
  const std::optional<Rect> common = VEXAMath::Intersect(own_min, own_max, outer_min, outer_max);
  if (!common) return mSelf->set_clipRange(kNothing);

  const Vector3 center = get_transform()->InverseTransformPoint(common->get_center());
  const Vector3 size = get_transform()->InverseTransformVector(common->get_size());
  mSelf->set_clipRange(size.x == 0 || size.y == 0 ? kNothing
                                                  : Vector4(center.x, center.y, size.x, size.y));
}

}  // namespace client
