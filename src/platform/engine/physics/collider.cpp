/*
 * Keeps the list of enabled 3D colliders and intersects rays with boxes in world space. OnEnable
 * and OnDisable maintain the list that Active exposes, while Intersect clips a ray against the box
 * that Placed caches until the transform or the box itself changes.
 */
#include "platform/engine/physics/collider.h"

#include <algorithm>
#include <vector>

#include "base/immortal.h"
#include "platform/engine/physics/slab_clipper.h"
#include "platform/engine/physics/trigger_contacts.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

struct Registry {
  std::vector<Collider*> active;
};

}  // namespace

Handle<Transform> RaycastHit::get_transform() const {
  return collider ? collider->get_transform() : nullptr;
}

int Collider::layer() const { return owner()->get_layer(); }

// The span views the live vector, so enabling or disabling a collider while walking it can
// invalidate it.
std::span<Collider* const> Collider::Active() { return base::Immortal<Registry>().active; }

void Collider::OnEnable() {
  // Triggers are judged once a frame from the first collider on; the hook outlives every scene.
  [[maybe_unused]] static const bool hooked =
      (FrameLoop::on_begin().Add(&TriggerContacts::Step), true);
  base::Immortal<Registry>().active.push_back(this);
}

void Collider::OnDisable() { std::erase(base::Immortal<Registry>().active, this); }

void BoxCollider::set_center(Vector3 center) {
  center_ = center;
  // The transform's revision knows nothing of the box's own fields, so the cache is dropped by
  // hand.
  placed_revision_.reset();
}

void BoxCollider::set_size(Vector3 size) {
  size_ = size;
  placed_revision_.reset();
}

Bounds BoxCollider::get_bounds() const {
  // The larger of each component and its negative is its absolute value: (-2, 1, 3) becomes (2, 1,
  // 3).
  return Bounds(center_, Vector3::Max(size_, -size_))
      .Transformed(get_transform()->get_localToWorldMatrix());
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray) {
  const WorldBox& box = Placed();
  if (std::ranges::count(box.extents, 0.f) > 1) return std::nullopt;

  SlabClipper line(ray.origin - box.center, ray.direction);
  for (int axis = 0; axis < 3; ++axis) {
    if (!line.Clip(box.axes[axis], box.extents[axis])) return std::nullopt;
  }
  // Entry lies behind the origin when the ray starts inside the box or points away from it.
  if (line.enter() < 0) return std::nullopt;
  return RaycastHit{this, ray.GetPoint(line.enter()), line.normal(), line.enter()};
}

// Rays are not taken into the object's space, since a scale of 0 leaves no way there.
const BoxCollider::WorldBox& BoxCollider::Placed() {
  const Transform& transform = owner()->transform();
  if (placed_revision_ != transform.revision()) {
    // A negative size or scale mirrors the box onto itself, so absolute extents suffice below.
    const Vector3 half = Vector3::Scale(size_, transform.get_lossyScale()) / 2;
    placed_ = {.center = transform.TransformPoint(center_),
               .axes = {transform.get_right(), transform.get_up(), transform.get_forward()},
               .extents = {std::abs(half.x), std::abs(half.y), std::abs(half.z)}};
    placed_revision_ = transform.revision();
  }
  return placed_;
}

}  // namespace OrvanEngine
