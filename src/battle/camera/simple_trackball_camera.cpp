/*
 * Keeps a camera on a sphere around a target and turns pointer movement into rotation about it.
 * Init sets the centre and the starting direction. After that, UpdateByEditor either places the
 * camera from lastDir or, during a drag, rotates its current position by the movement since the
 * previous call.
 */
#include "battle/camera/simple_trackball_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kDegreesPerRadian = 180 / 3.1415927f;
constexpr float kInnerSphere = 0.707f;  // Beyond it the ball becomes a hyperbolic sheet.
constexpr float kSqrtTwo = 1.4142f;

/// Twice the arc sine of a chord over the ball's diameter, about an axis.
Quaternion Turn(Vector3 axis, float chord, float radius) {
  // The clamp keeps the arc sine defined. With a radius of 0.25, a chord of 0.25 turns by 60
  // degrees, and one of 0.5 or more by 180.
  const float s = std::clamp(chord / (2 * radius), -1.0f, 1.0f);
  return Quaternion::AngleAxis(2 * std::asin(s) * kDegreesPerRadian, axis);
}

}  // namespace

void SimpleTrackballCamera::Init(Handle<GameObject> targetObject) {
  target = targetObject;
  if (!target) return;
  const Vector3 t = target->get_transform()->get_position();
  const Vector3 c = get_transform()->get_position();
  get_transform()->set_position(t + (c - t).get_normalized() * distance);
  LookAtOffset(t);
  lastDir = defaultDir;
  lastTargetPos = t;
}

void SimpleTrackballCamera::LookAtOffset(Vector3 pos) {
  get_transform()->LookAt(pos + Vector3(0, loopAtOffetY, 0));
}

void SimpleTrackballCamera::UpdateByEditor() {
  if (!target) return;
  if (IsPanOn) lastTargetPos = target->get_transform()->get_position();
  const Vector3 t = lastTargetPos;
  if (!isDragging) {
    // lastDir points from the camera to the target, hence the minus. The default direction at
    // distance 8 puts the camera about 1.57 above the target and 7.84 back along z.
    get_transform()->set_position(t + lastDir.get_normalized() * -distance);
    LookAtOffset(t);
    // Forgetting the pointer makes the next drag begin with a call that only records it, so the
    // camera does not jump.
    lastMousePosition.reset();
    return;
  }
  if (!lastMousePosition) {
    lastMousePosition = mousePos;
    return;
  }
  const Quaternion q = FigureOutAxisAngleRotation(*lastMousePosition, mousePos);
  const Vector3 v = t - get_transform()->get_position();
  get_transform()->set_position(t + q * (v.get_normalized() * -distance));
  LookAtOffset(t);
  lastMousePosition = mousePos;
  lastDir = v.get_normalized();
}

Quaternion SimpleTrackballCamera::FigureOutAxisAngleRotation(Vector3 a, Vector3 b) const {
  if ((a.x == b.x && a.y == b.y) || !previewCamera) return Quaternion::get_identity();
  const float near = previewCamera->get_nearClipPlane();
  // Adding the near distance puts the points on the near plane, the scale in which
  // virtualTrackballDistance is given.
  const Vector3 u = previewCamera->ScreenToWorldPoint({a.x, a.y, a.z + near}) - lastTargetPos;
  const Vector3 w = previewCamera->ScreenToWorldPoint({b.x, b.y, b.z + near}) - lastTargetPos;
  return Turn(Vector3::Cross(w, u), (w - u).get_magnitude(), virtualTrackballDistance);
}

Vector3 SimpleTrackballCamera::ProjectToSphere(float r, float x, float y) {
  const float d = std::sqrt(x * x + y * y);
  // The two surfaces meet at the limit: for r = 1 both give about 0.707 there. Farther out z
  // shrinks but stays positive, 0.25 at d = 2.
  const float z =
      d < r * kInnerSphere ? std::sqrt(r * r - d * d) : std::pow(r / kSqrtTwo, 2.0f) / d;
  return {x, y, z};
}

Quaternion SimpleTrackballCamera::TrackBall(float p1x, float p1y, float p2x, float p2y,
                                            float radius) {
  // Equal points have a zero cross product and so no axis to turn about.
  if (p1x == p2x && p1y == p2y) return Quaternion::get_identity();
  const float z1 = ProjectToSphere(radius, p1x, p1y).z;
  const float z2 = ProjectToSphere(radius, p2x, p2y).z;
  const Vector3 axis = Vector3::Cross({p2x, p2y, z2}, {p1x, p1y, z1});
  return Turn(axis, Vector3(p1x - p2x, p1y - p2y, z1 - z2).get_magnitude(), radius);
}

}  // namespace client
