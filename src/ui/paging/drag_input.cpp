/*
 * Turns the latest touch into points on a drag plane. The camera and touch position are shared
 * statics of UICamera, so results depend on when these functions are called.
 */
#include "ui/paging/drag_input.h"

#include "platform/engine/render/camera.h"
#include "ui/input/ui_camera.h"

namespace client {

using namespace OrvanEngine;

DragPlane FacingPlane(Quaternion rotation, Vector3 point) {
  return {rotation * Vector3(0, 0, -1), point};
}

std::optional<DragPlane> CameraFacingPlane(Vector3 point) {
  if (!UICamera::lastCamera) return std::nullopt;
  return FacingPlane(UICamera::lastCamera->get_transform()->get_rotation(), point);
}

std::optional<Vector3> RayPoint(const DragPlane& plane) {
  if (!UICamera::lastCamera) return std::nullopt;
  return plane.Hit(UICamera::lastCamera->ScreenPointToRay(UICamera::lastTouchPosition));
}

Vector3 AxisFiltered(const Transform& target, Vector3 offset, Vector3 scale) {
  // For a target turned 90 degrees about z, a scale of (1, 0, 0) reduces the world offset (3, 5,
  // 0) to (0, 5, 0), because its own x axis points along world y.
  return target.TransformDirection(Vector3::Scale(target.InverseTransformDirection(offset), scale));
}

}  // namespace client
