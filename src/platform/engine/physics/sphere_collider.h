#pragma once

#include "platform/engine/physics/collider.h"

namespace OrvanEngine {

/// A ball in its object's space, whose radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
 public:
  Vector3 get_center() const { return center_; }
  void set_center(Vector3 center) { center_ = center; }
  float get_radius() const { return radius_; }
  void set_radius(float radius) { radius_ = radius; }

  Bounds get_bounds() const override;

  SK_HOST_SECTION;

  std::optional<RaycastHit> Intersect(const Ray& ray) override;

 private:
  float WorldRadius() const;

  SK_AUTHORED Vector3 center_;
  SK_AUTHORED float radius_ = 0.5f;
};

}  // namespace OrvanEngine
