#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/ray.h"
#include "platform/engine/scene/behaviour.h"

namespace OrvanEngine {

class Collider;

/// Where a ray met a collider, in world space. It is empty when there is no collider.
struct SK_VALUE RaycastHit {
  Handle<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;

  Handle<Transform> get_transform() const;
};

/// A shape that rays can hit while it is enabled and its object active. Nothing is simulated.
class Collider : public Behaviour {
 public:
  /// Rays hit triggers like any other collider.
  bool get_isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool trigger) { isTrigger_ = trigger; }

  /// The least world-aligned box around the shape.
  virtual Bounds get_bounds() const = 0;

  SK_HOST_SECTION;

  /// Where the ray enters the shape. One that starts inside does not.
  virtual std::optional<RaycastHit> Intersect(const Ray& ray) = 0;

  int layer() const;

  /// Those that can be hit, in the order in which they became so.
  static std::span<Collider* const> Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SK_AUTHORED bool isTrigger_ = false;
};

/// A box in its object's space. It may be flat along one axis, as those of widgets are; one that
/// has collapsed to a line or a point is never hit.
class BoxCollider final : public Collider {
 public:
  Vector3 get_center() const { return center_; }
  void set_center(Vector3 center);
  Vector3 get_size() const { return size_; }
  void set_size(Vector3 size);

  Bounds get_bounds() const override;

  SK_HOST_SECTION;

  std::optional<RaycastHit> Intersect(const Ray& ray) override;

 private:
  struct WorldBox {
    Vector3 center;
    Vector3 axes[3];
    float extents[3] = {};
  };

  const WorldBox& Placed();

  SK_AUTHORED Vector3 center_;
  SK_AUTHORED Vector3 size_ = Vector3::get_one();
  WorldBox placed_;
  std::optional<std::uint32_t> placed_revision_;  // The transform's, when `placed_` was worked out.
};

}  // namespace OrvanEngine
