/*
 * Meets a ray with a ball in world space, working out centre and radius from the transform at each
 * call. Intersect and get_bounds share WorldRadius, so both see the same size.
 */
#include "platform/engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

float SphereCollider::WorldRadius() const {
  const Vector3 scale = get_transform()->get_lossyScale();
  // Absolute values keep a mirrored scale from turning the radius negative: radius 0.5 at scale
  // (1, -3, 2) gives 1.5.
  return std::abs(radius_) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Bounds SphereCollider::get_bounds() const {
  const float radius = WorldRadius();
  return Bounds(get_transform()->TransformPoint(center_), Vector3::get_one() * (2 * radius));
}

// The nearer root of |origin + t direction - centre| = radius, for a ray that starts outside.
std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray) {
  const float radius = WorldRadius();
  if (radius <= 0) return std::nullopt;
  const Vector3 center = get_transform()->TransformPoint(center_);
  const Vector3 offset = ray.origin - center;
  const float c = offset.get_sqrMagnitude() - radius * radius;
  if (c < 0) return std::nullopt;
  // Leaving out the quadratic's leading term needs a unit direction. Aimed at the centre of a ball
  // of radius 1 from five units away, b is -5, c is 24 and the distance 4.
  const float b = Vector3::Dot(offset, ray.direction);
  const float discriminant = b * b - c;
  if (b > 0 || discriminant < 0) return std::nullopt;
  const float distance = -b - std::sqrt(discriminant);
  const Vector3 point = ray.GetPoint(distance);
  return RaycastHit{this, point, (point - center) / radius, distance};
}

}  // namespace OrvanEngine
