/*
 * Turns an object to the main camera in steps that build on each other within Turn: it faces the
 * camera or its view plane, brings the chosen side round, drops the tilt, and adds the random or
 * timed turn last. The order matters, because the side turn uses the axes that the first step has
 * just set, and the last turn is made in the object's own space.
 */
#include "animation/render-helpers/qv_billboard.h"

#include "platform/engine/math/random.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kFullTurn = 360;

/// Degrees about a world axis, for each side that can face the camera.
struct SideTurn {
  float degrees;
  bool about_right;  // Else about up.
};

SideTurn TurnFor(QVBillboard::AXIS_TYPE side) {
  using Side = QVBillboard::AXIS_TYPE;
  switch (side) {
    case Side::AXIS_BACK:
      return {180, false};
    case Side::AXIS_RIGHT:
      return {270, false};
    case Side::AXIS_LEFT:
      return {90, false};
    case Side::AXIS_UP:
      return {90, true};
    case Side::AXIS_DOWN:
      return {270, true};
    case Side::AXIS_FORWARD:
      break;
  }
  return {0, false};
}

}  // namespace

void QVBillboard::OnEnable() {
  // Drawn here and not in Turn, so that the angle of RND holds still from frame to frame.
  mfRndValue = Random::Range(0.0f, kFullTurn);
  Turn();
}

void QVBillboard::UpdateBillboard() {
  mfRndValue = Random::Range(0.0f, kFullTurn);
  if (get_enabled()) Turn();
}

Vector3 QVBillboard::ChosenAxis() const {
  switch (meRatationAxis) {
    case AXIS::X:
      return Vector3::get_right();
    case AXIS::Y:
      return Vector3::get_up();
    case AXIS::Z:
      break;
  }
  return Vector3::get_forward();
}

void QVBillboard::Turn() {
  const Handle<Camera> camera = Camera::get_main();
  // Without a main camera the object keeps the rotation it has.
  if (!camera) return;
  Transform& self = *get_transform();
  const Quaternion camera_rotation = camera->get_transform()->get_rotation();
  const Vector3 up = fixedObjectUp ? self.get_up() : camera_rotation * Vector3::get_up();
  const Vector3 forward = cameraLookAt
                              ? camera->get_transform()->get_position() - self.get_position()
                              : camera_rotation * Vector3(0, 0, -1);
  self.set_rotation(Quaternion::LookRotation(forward, up));

  if (const SideTurn turn = TurnFor(frontAxis); turn.degrees != 0) {
    const Vector3 axis = turn.about_right ? self.get_right() : self.get_up();
    // Multiplied from the left, the turn is about a world axis; the turns for RND and ROTATE below
    // multiply from the right and so are about a local one.
    self.set_rotation(Quaternion::AngleAxis(turn.degrees, axis) * self.get_rotation());
  }
  if (fixedStand) {
    const Vector3 angles = self.get_eulerAngles();
    self.set_rotation(Quaternion::Euler(0, angles.y, angles.z));
  }
  if (ratationMode == ROTATION::RND) {
    self.set_localRotation(self.get_localRotation() *
                           Quaternion::AngleAxis(mfRndValue, ChosenAxis()));
  } else if (ratationMode == ROTATION::ROTATE) {
    // At 180 degrees a second, a frame of 0.02 seconds turns it by 3.6 degrees from the rotation
    // set above.
    const float degrees = Time::get_deltaTime() * mfRotationValue;
    self.set_localRotation(self.get_localRotation() * Quaternion::AngleAxis(degrees, ChosenAxis()));
  }
}

}  // namespace client
