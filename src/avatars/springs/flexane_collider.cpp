/*
 * Pushes a particle out of a sphere or capsule, or holds it within, by moving it straight to the
 * surface. Collide turns the component's fields into world-space centres and a radius, then calls
 * Sphere or Capsule, which change the point in place. Capsule falls back on Sphere beyond either
 * end of its segment.
 */
#include "avatars/springs/flexane_collider.h"

#include <cmath>

namespace client {
namespace {

using OrvanEngine::Vector3;

// Puts the point on the sphere's surface when it lies on the wrong side of it. A point at the very
// centre has no direction to go, and stays.
void Sphere(Vector3& point, Vector3 center, float radius, bool inside) {
  const Vector3 d = point - center;
  const float squared = d.get_sqrMagnitude();
  // Either test implies a squared distance above zero, so the division below has a nonzero root.
  // The root is taken for points that have to move.
  const bool wrong_side =
      inside ? squared > radius * radius : squared > 0 && squared < radius * radius;
  // With radius 2 and a point 0.5 from the centre, d is scaled by 4 and ends 2 away.
  if (wrong_side) point = center + d * (radius / std::sqrt(squared));
}

void Capsule(Vector3& point, Vector3 end0, Vector3 end1, float radius, bool inside) {
  const Vector3 dir = end1 - end0;
  Vector3 d = point - end0;
  const float t = Vector3::Dot(d, dir);
  const float length_squared = dir.get_sqrMagnitude();
  // t is the projection onto the axis times the axis length, so it is compared with 0 and the
  // squared length, without a root.
  if (t <= 0) return Sphere(point, end0, radius, inside);
  if (t >= length_squared) return Sphere(point, end1, radius, inside);
  if (length_squared <= 0) return;

  // Removing the part along the axis leaves d as the perpendicular from the axis to the point.
  d = d - dir * (t / length_squared);
  const float squared = d.get_sqrMagnitude();
  const bool wrong_side =
      inside ? squared > radius * radius : squared > 0 && squared < radius * radius;
  if (wrong_side) {
    const float distance = std::sqrt(squared);
    // With radius 3 and distance 2 the factor is 0.5, so the point moves 1 further out; a negative
    // factor draws it in.
    point = point + d * ((radius - distance) / distance);
  }
}

}  // namespace

Vector3 FlexaneCollider::Axis() const {
  switch (m_Direction) {
    case Direction::Y:
      return Vector3::get_up();
    case Direction::Z:
      return Vector3::get_forward();
    default:
      return Vector3::get_right();
  }
}

void FlexaneCollider::Collide(Vector3& particlePosition, float particleRadius) const {
  const OrvanEngine::Transform& transform = *get_transform();
  const float scaled = m_Radius * std::abs(transform.get_lossyScale().x);
  // Distance from the centre to each cap's centre: height 4 and scaled radius 0.5 give 1.5.
  const float half = m_Height * 0.5f - scaled;
  const float radius = scaled + particleRadius;
  const bool inside = m_Bound == Bound::Inside;
  if (half <= 0) {
    Sphere(particlePosition, transform.TransformPoint(m_Center), radius, inside);
    return;
  }
  const Vector3 along = Axis() * half;
  Capsule(particlePosition, transform.TransformPoint(m_Center - along),
          transform.TransformPoint(m_Center + along), radius, inside);
}

}  // namespace client
