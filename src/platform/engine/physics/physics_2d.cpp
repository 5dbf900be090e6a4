/*
 * Sweeps a turned box through the enabled 2D colliders and reports the first one met. BoxCast
 * builds the box and keeps the nearest hit, while Sweep chooses the test by the collider's type.
 * SweepRect grows the target by the moving box and clips the path of its centre as a line;
 * polygons pass their edges through it one by one.
 */
#include "platform/engine/physics/physics_2d.h"

#include <optional>

#include "base/portable_math.h"
#include "platform/engine/physics/polygon_collider_2d.h"
#include "platform/engine/physics/slab_clipper.h"
#include "platform/engine/scene/layer_mask.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

Vector2 NearestPoint(const TurnedRect& rect, Vector2 point) {
  const auto along = [&](Vector2 axis, float extent) {
    // Clamping along the rectangle's own axes leaves an inner point where it is. With extents of
    // (1, 1) about the origin, (3, 0.5) becomes (1, 0.5).
    return axis * Mathf::Clamp(Vector2::Dot(point - rect.center, axis), -extent, extent);
  };
  return rect.center + along(rect.right, rect.extents.x) + along(rect.up(), rect.extents.y);
}

// Two rectangles touch unless one of their four axes separates them. So the centres at which the
// moving one touches the other lie within four slabs.
std::optional<RaycastHit2D> SweepRect(const TurnedRect& moving, Vector2 direction,
                                      const TurnedRect& target, Collider2D& collider) {
  SlabClipper line(moving.center - target.center, direction);
  for (const Vector2 axis : {target.right, target.up(), moving.right, moving.up()}) {
    // For two upright unit boxes, 5 apart along x, the slab reaches 0.5 + 0.5 = 1 to either side,
    // so a cast along x enters at 4 and leaves at 6.
    if (!line.Clip(axis, moving.Reach(axis) + target.Reach(axis))) return std::nullopt;
  }
  // Leaving before 0 means that the target lies behind the cast. Entering before 0 but leaving
  // later means that the two overlap at the start, which counts as a hit at distance 0 with the
  // normal against the cast.
  if (line.leave() < 0) return std::nullopt;

  const float distance = std::max(line.enter(), 0.f);
  const Vector2 centroid = moving.center + direction * distance;
  return RaycastHit2D{.collider = &collider,
                      .centroid = centroid,
                      .point = NearestPoint(target, centroid),
                      .normal = line.enter() < 0 ? -direction : Vector2(line.normal()),
                      .distance = distance};
}

// A polygon is met first at one of its edges, each a rectangle of no height; unless the cast
// starts inside it.
std::optional<RaycastHit2D> SweepPolygon(const TurnedRect& moving, Vector2 direction,
                                         PolygonCollider2D& polygon) {
  // With edges alone, a small box that starts well inside would hit the far side from within.
  if (polygon.ContainsPoint(moving.center)) {
    return RaycastHit2D{.collider = &polygon,
                        .centroid = moving.center,
                        .point = moving.center,
                        .normal = -direction};
  }
  std::optional<RaycastHit2D> nearest;
  polygon.ForEachWorldEdge([&](Vector2 a, Vector2 b) {
    const float length = Vector2::Distance(a, b);
    // Coincident corners make no edge, and the length is a divisor below.
    if (length <= 0) return;
    const TurnedRect edge{
        .center = (a + b) / 2, .right = (b - a) / length, .extents = {length / 2, 0}};
    const std::optional<RaycastHit2D> hit = SweepRect(moving, direction, edge, polygon);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  });
  return nearest;
}

std::optional<RaycastHit2D> Sweep(const TurnedRect& moving, Vector2 direction,
                                  Collider2D& collider) {
  // The edges are offered by PolygonCollider2D and not by the base class.
  if (auto* const polygon = dynamic_cast<PolygonCollider2D*>(&collider)) {
    return SweepPolygon(moving, direction, *polygon);
  }
  return SweepRect(moving, direction, collider.WorldRect(), collider);
}

}  // namespace

Handle<Transform> RaycastHit2D::get_transform() const {
  return collider ? collider->get_transform() : nullptr;
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                float distance, int layer_mask) {
  const float radians = angle * Mathf::Deg2Rad;
  const TurnedRect moving{.center = origin,
                          .right = {base::portable::Cos(radians), base::portable::Sin(radians)},
                          .extents = {std::abs(size.x) / 2, std::abs(size.y) / 2}};
  direction.Normalize();

  RaycastHit2D nearest;
  for (Collider2D* const collider : Collider2D::Active()) {
    if (!LayerMask::Contains(layer_mask, collider->layer())) continue;
    const std::optional<RaycastHit2D> hit = Sweep(moving, direction, *collider);
    // Only a strictly nearer hit replaces the last, so of equals the collider that was enabled
    // first stays.
    if (hit && hit->distance <= distance && (!nearest || hit->distance < nearest.distance)) {
      nearest = *hit;
    }
  }
  // The hit lies within `distance`, so the divisor is above 0 whenever the hit's own distance is.
  // A hit at 3 of 12 gives 0.25.
  if (nearest.distance > 0) nearest.fraction = nearest.distance / distance;
  return nearest;
}

}  // namespace OrvanEngine
