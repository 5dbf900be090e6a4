#pragma once

#include <optional>

#include "platform/engine/math/quaternion.h"
#include "platform/engine/scene/transform.h"
#include "ui/common/drag_plane.h"

// What the drag controls share: where the finger meets their plane, how a move is kept to some
// axes, and how fast a fling was.

namespace client {

/// The plane through a point that faces away along `rotation` applied to (0, 0, -1).
DragPlane FacingPlane(OrvanEngine::Quaternion rotation, OrvanEngine::Vector3 point);
/// The same, facing the input camera that took the last touch; none without that camera.
std::optional<DragPlane> CameraFacingPlane(OrvanEngine::Vector3 point);

/// Where the ray of the input camera through the last touch meets the plane; none without that
/// camera, or when the ray runs along the plane.
std::optional<OrvanEngine::Vector3> RayPoint(const DragPlane& plane);

/// A world offset, weighted along the target's own axes by `scale`.
OrvanEngine::Vector3 AxisFiltered(const OrvanEngine::Transform& target, OrvanEngine::Vector3 offset,
                                  OrvanEngine::Vector3 scale);

/// Units a second. With no game time between press and release, as while the game stands still,
/// there is no speed to tell.
inline float FlingSpeed(float distance, float seconds) {
  return seconds > 0 ? distance / seconds : 0;
}

}  // namespace client
