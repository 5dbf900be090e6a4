/*
 * Shifts an object as the device tilts. Each frame MeasureTilt adds the latest turn of the
 * device's x and y axes to aimAngle, then FollowTilt lets nowAngle catch up at a growing speed.
 * Its steps go through Move, which turns degrees into a place inside the box. Start has to come
 * first, since it takes the axes that the first turn is measured from.
 */
#include "resources/device/gyro_object.h"

#include <cmath>

#include "platform/engine/input/input.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/scene/time.h"

using namespace OrvanEngine;

namespace client {
namespace {

constexpr float kRestingDegrees = 0.1f;
constexpr float kBlockedSquaredDistance = 0.1f;

Vector3 DeviceAxis(Vector3 axis) { return Input::get_gyro()->get_attitude() * axis; }

/// Negative when the axis has moved toward the screen's normal.
float SignedTurn(Vector3 from, Vector3 to, Vector3 normal) {
  // Vector3::Angle gives no sign, so the side that the axis moved to decides it.
  const float angle = Vector3::Angle(from, to);
  return Vector3::Dot(normal, to - from) > 0 ? -angle : angle;
}

float Limited(float step, float limit) {
  // With a limit of 2, a step of -5 becomes -2 and a step of 1 stays.
  return std::abs(step) > limit ? std::copysign(limit, step) : step;
}

}  // namespace

void GyroObject::Start() {
  Input::get_gyro()->set_enabled(true);
  const Vector3 start = get_transform()->get_localPosition();
  maxX += start.x;
  minX += start.x;
  maxY += start.y;
  minY += start.y;
  lastTime = Time::get_time();
  lastXVec = DeviceAxis(Vector3::get_right());
  lastYVec = DeviceAxis(Vector3::get_up());
}

void GyroObject::Update() {
  MeasureTilt();
  FollowTilt();
}

void GyroObject::OnDestroy() { Input::get_gyro()->set_enabled(false); }

void GyroObject::MeasureTilt() {
  const Vector3 to_x = DeviceAxis(Vector3::get_right());
  const Vector3 to_y = DeviceAxis(Vector3::get_up());
  const Vector3 normal = Vector3::Cross(to_x, to_y);
  aimAngle.x += SignedTurn(std::exchange(lastXVec, to_x), to_x, normal);
  aimAngle.y += SignedTurn(std::exchange(lastYVec, to_y), to_y, normal);
}

void GyroObject::FollowTilt() {
  const float now = Time::get_time();
  const Vector2 behind = aimAngle - nowAngle;
  if (std::abs(behind.x) + std::abs(behind.y) < kRestingDegrees) {
    lastTime = now;
    nowMoveSpeed = 0;
    return;
  }

  nowMoveSpeed += Time::get_deltaTime() * MoveSpeed;
  // The time runs from the last step, not the last frame. From rest, with a MoveSpeed of 30 and
  // frames of 0.02 s, this is 0.012 * n * n degrees after n frames, so a range of 0.5 is first
  // reached on the seventh.
  const float longest = (now - lastTime) * nowMoveSpeed;
  const Vector2 step(Limited(behind.x, longest), Limited(behind.y, longest));
  // lastTime is left alone here, so time and speed go on building until a step is large enough.
  if (std::abs(step.x) < range && std::abs(step.y) < range) return;

  const Vector3 before = get_transform()->get_localPosition();
  Move(step.x, step.y);
  const Vector3 moved = get_transform()->get_localPosition() - before;
  // Tilt that pushes against the box is forgotten, so that tilting back shows at once.
  nowAngle = moved.get_sqrMagnitude() < kBlockedSquaredDistance ? aimAngle : nowAngle + step;
  lastTime = now;
}

void GyroObject::Move(float xAngle, float yAngle) {
  const Vector3 place = get_transform()->get_localPosition();
  get_transform()->set_localPosition({Moved(place.x, xAngle, minX, maxX, isReverseX),
                                      Moved(place.y, yAngle, minY, maxY, isReverseY), place.z});
}

float GyroObject::Moved(float place, float angle, float min, float max, bool reverse) const {
  // Each axis is tested by itself, so one may stay while the other moves. The negated comparison
  // also stops an angle that is not a number, and a section of 0 would divide by zero.
  if (!(std::abs(angle) >= range) || section == 0) return place;
  // In a box 100 wide with a section of 20, 2 degrees move the object by 10.
  const float distance = (max - min) / section * angle;
  return Mathf::Clamp(reverse ? place + distance : place - distance, min, max);
}

}  // namespace client
