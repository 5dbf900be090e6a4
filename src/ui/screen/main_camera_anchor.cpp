/*
 * Keeps an object at a corner of the camera's view. Awake and Update both go through
 * AdjustPosition, which first has to find the camera and a distance; calls after that place the
 * object by OperateOffset.
 */
#include "ui/screen/main_camera_anchor.h"

#include <cmath>

#include "resources/settings/game_settings.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kNotchWidth = 1.6f;

}  // namespace

void MainCameraAnchor::Awake() {
  if (GameSettings::Instance().GetScreenType() > 0) Offset.x += kNotchWidth;
  AdjustPosition();
}

void MainCameraAnchor::Update() {
  if (!UpdateAllTheTime) {
    // Counts from 3 down to 1, which allows two updates.
    if (mUpdateCount <= 1) return;
    --mUpdateCount;
  }
  AdjustPosition();
}

void MainCameraAnchor::AdjustPosition() {
  if (MainCamera && mCameraTrans) {
    return get_transform()->set_position(OperateOffset(Distance, Anchor, Offset));
  }
  // Without a main camera nothing is stored, so the next call tries again.
  if (!MainCamera) MainCamera = Camera::get_main();
  if (!MainCamera) return;
  mCameraTrans = MainCamera->get_transform();
  if (Distance == 0) MeasureDistance();
}

void MainCameraAnchor::MeasureDistance() {
  Transform& transform = *get_transform();
  const float depth = MainCamera->WorldToViewportPoint(transform.get_position()).z;
  // Moves the object to the middle of the view at its own depth, so that the distance is measured
  // straight ahead and not along a slant.
  transform.set_position(MainCamera->ViewportToWorldPoint({0.5f, 0.5f, depth}));
  Distance = Vector3::Distance(transform.get_position(), mCameraTrans->get_position());
}

Vector3 MainCameraAnchor::OperateOffset(float distance, Point anchor, Vector3 offset) const {
  if (anchor < Point::BottomLeft || anchor > Point::BottomRight) return {};
  // Half the view's height at that distance: 60 degrees at 10 units gives about 5.77.
  const float half_height = std::tan(MainCamera->get_fieldOfView() / 2 * Mathf::Deg2Rad) * distance;
  const float half_width = half_height * MainCamera->get_aspect();
  const bool is_left = anchor == Point::BottomLeft || anchor == Point::TopLeft;
  const bool is_top = anchor == Point::TopLeft || anchor == Point::TopRight;
  const Vector3 corner((is_left ? -half_width : half_width) + offset.x,
                       (is_top ? half_height : -half_height) + offset.y, distance);
  const Transform& camera = *MainCamera->get_transform();
  return camera.get_position() + camera.TransformDirection(corner);
}

}  // namespace client
