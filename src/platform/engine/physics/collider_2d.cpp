/*
 * Sees box colliders as turned rectangles in the world's XY plane and keeps the list of enabled 2D
 * colliders. The bounds and the default point test both start from WorldRect, which BoxCollider2D
 * works out afresh at each call.
 */
#include "platform/engine/physics/collider_2d.h"

#include <vector>

#include "base/immortal.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

struct Registry {
  std::vector<Collider2D*> active;
};

}  // namespace

Bounds Collider2D::get_bounds() const {
  const TurnedRect rect = WorldRect();
  // Reach is measured from the centre, hence the doubling: a unit square turned by 45 degrees
  // reaches about 0.71 and is 1.41 wide.
  return {{rect.center.x, rect.center.y, get_transform()->get_position().z},
          {2 * rect.Reach(Vector2::get_right()), 2 * rect.Reach(Vector2::get_up()), 0}};
}

bool Collider2D::ContainsPoint(Vector2 point) const {
  const TurnedRect rect = WorldRect();
  const Vector2 offset = point - rect.center;
  return std::abs(Vector2::Dot(offset, rect.right)) <= rect.extents.x &&
         std::abs(Vector2::Dot(offset, rect.up())) <= rect.extents.y;
}

int Collider2D::layer() const { return owner()->get_layer(); }

std::span<Collider2D* const> Collider2D::Active() { return base::Immortal<Registry>().active; }

void Collider2D::OnEnable() { base::Immortal<Registry>().active.push_back(this); }

void Collider2D::OnDisable() { std::erase(base::Immortal<Registry>().active, this); }

// The box as seen along z: one that is turned out of the plane is foreshortened.
TurnedRect BoxCollider2D::WorldRect() const {
  const Transform& transform = *get_transform();
  // Conversion to Vector2 drops z: a box 2 wide, turned 60 degrees about y, has a half width of
  // 0.5.
  const Vector2 half_width = transform.TransformVector({size_.x / 2, 0, 0});
  const Vector2 half_height = transform.TransformVector({0, size_.y / 2, 0});

  TurnedRect rect{.center = transform.TransformPoint(get_offset()),
                  .extents = {half_width.get_magnitude(), half_height.get_magnitude()}};
  if (rect.extents.x > 0) {
    rect.right = half_width / rect.extents.x;
  } else if (rect.extents.y > 0) {
    // A width seen edge-on has no direction, so it is taken from the height: (0, 1) gives a
    // `right` of (1, 0).
    rect.right = Vector2(half_height.y, -half_height.x) / rect.extents.y;
  }
  return rect;
}

}  // namespace OrvanEngine
