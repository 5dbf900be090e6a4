/*
 * Pairs a start point with a direction that the constructor brings to length 1, so GetPoint's
 * distance is in space units.
 */
#pragma once

#include "platform/engine/math/vector3.h"

namespace OrvanEngine {

struct SK_VALUE Ray {
  Vector3 origin;
  Vector3 direction;  ///< The constructor normalises it.

  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.get_normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace OrvanEngine
