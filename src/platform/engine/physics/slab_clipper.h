#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/math/vector3.h"

namespace OrvanEngine {

/// Finds the stretch of a line that lies within a convex shape, given as the slabs whose
/// intersection the shape is. Distances are measured from the line's origin, and may be negative.
class SlabClipper {
 public:
  /// `origin` is relative to the shape's centre.
  SlabClipper(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction) {}

  /// Keeps what lies within `extent` of the centre along the unit axis. False once nothing is left,
  /// which is so for NaNs too.
  bool Clip(Vector3 axis, float extent) {
    const float offset = Vector3::Dot(origin_, axis);
    const float speed = Vector3::Dot(direction_, axis);
    if (speed == 0) return std::abs(offset) <= extent;

    const float face = std::copysign(extent, speed);
    const float enter = (-face - offset) / speed;
    const float leave = (face - offset) / speed;
    if (!(enter <= leave)) return false;
    if (enter > enter_) {
      enter_ = enter;
      normal_ = speed > 0 ? -axis : axis;
    }
    leave_ = std::min(leave_, leave);
    return enter_ <= leave_;
  }

  float enter() const { return enter_; }
  float leave() const { return leave_; }

  /// Points out of the face through which the line enters.
  Vector3 normal() const { return normal_; }

 private:
  Vector3 origin_;
  Vector3 direction_;
  Vector3 normal_;
  float enter_ = -std::numeric_limits<float>::infinity();
  float leave_ = std::numeric_limits<float>::infinity();
};

}  // namespace OrvanEngine
