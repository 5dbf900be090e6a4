/*
 * Answers for a 2D shape held as closed paths: its world-aligned box, and whether a point lies in
 * it. Both walk ForEachWorldEdge, which skips paths of fewer than three points and puts corners
 * through WorldPoint, so a moved transform takes effect at the next call.
 */
#include "platform/engine/physics/polygon_collider_2d.h"

#include <algorithm>
#include <limits>

#include "base/error.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

void PolygonCollider2D::set_pathCount(int count) {
  paths_.resize(static_cast<std::size_t>(std::clamp(count, 0, kMaxPaths)));
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= get_pathCount()) throw base::Error("No path " + std::to_string(index));
  return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
  if (index < 0 || index >= get_pathCount()) throw base::Error("No path " + std::to_string(index));
  paths_[static_cast<std::size_t>(index)] = points;
}

Vector2 PolygonCollider2D::WorldPoint(Vector2 local) const {
  const Vector3 point = get_transform()->TransformPoint(Vector2(local + get_offset()));
  return {point.x, point.y};
}

TurnedRect PolygonCollider2D::WorldRect() const {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  Vector2 low{kNone, kNone};
  Vector2 high{-kNone, -kNone};
  // Each edge's end point is enough: a path is closed, so every corner ends one edge.
  ForEachWorldEdge([&](Vector2, Vector2 point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  });
  // With no edge the limits stay infinite, low above high, and the centre falls back to the offset
  // point.
  if (low.x > high.x) return {.center = WorldPoint({})};
  return {.center = (low + high) / 2, .extents = (high - low) / 2};
}

// Crossings of a ray to the left, each edge counted over a half-open span of y, so that a corner
// on the ray counts once.
bool PolygonCollider2D::ContainsPoint(Vector2 point) const {
  bool inside = false;
  ForEachWorldEdge([&](Vector2 a, Vector2 b) {
    if ((a.y > point.y) == (b.y > point.y)) return;
    // The ends lie on different sides, so the divisor is not zero. From (0, 0) to (4, 2) with
    // point.y 1, x is 2.
    const float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x < point.x) inside = !inside;
  });
  return inside;
}

}  // namespace OrvanEngine
