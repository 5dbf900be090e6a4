#pragma once

#include "base/host_object.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector3.h"

namespace client {

/// One place where a stick's base may sit: a touch inside `rect` puts the base at `offset`, plus
/// the touch's coordinates where `mask` keeps them (1) and not where it drops them (0). In the
/// stick's local units.
class StickZone : public HostObject {
 public:
  OrvanEngine::Rect rect;
  OrvanEngine::Vector3 offset;
  OrvanEngine::Vector3 mask;

  StickZone() = default;
  StickZone(OrvanEngine::Vector2 min, OrvanEngine::Vector2 max, OrvanEngine::Vector3 offset,
            OrvanEngine::Vector3 mask)
      : rect(OrvanEngine::Rect::MinMaxRect(min.x, min.y, max.x, max.y)),
        offset(offset),
        mask(mask) {}

  /// The minimum edges belong to the zone, the maximum ones to its neighbours.
  bool ContainPos(OrvanEngine::Vector3 touchPos) const { return rect.Contains(touchPos); }

  OrvanEngine::Vector3 CalculatePos(OrvanEngine::Vector3 touchPos) const {
    return {offset.x + touchPos.x * mask.x, offset.y + touchPos.y * mask.y, offset.z};
  }
};

}  // namespace client
