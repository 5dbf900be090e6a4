/*
 * Shows which lane a movable base point falls in and how points spread along that lane. Start
 * reads the cubes into lane_points_ and lays the lines between them; Update moves the base point,
 * colours the lines by the lane it finds, and calls PlaceSpheres on a right click. The cubes are
 * read only in Start, so moving one later changes neither the lines nor the lanes.
 */
#include "avatars/developer/random_points_scene_script.h"

#include "avatars/developer/battleground_helper.h"
#include "platform/engine/input/input.h"
#include "platform/engine/primitives/primitives.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kLanes = 3;

}  // namespace

void RandomPointsSceneScript::Start() {
  lane_points_.clear();
  for (const Handle<Transform>& cube : cubes) {
    // A missing cube leaves no gap: the points after it move up by one.
    if (cube) lane_points_.push_back(cube->get_localPosition());
  }
  for (std::size_t i = 0; i < lines.size() && i + 1 < lane_points_.size(); ++i) {
    if (lines[i]) lines[i]->SetPositions({lane_points_[i], lane_points_[i + 1]});
  }
}

void RandomPointsSceneScript::Update() {
  // GetLineIndex throws for fewer than four points, so the scene stays idle instead.
  if (!basePoint || lane_points_.size() < 4) return;
  const Handle<Camera> camera = Camera::get_main();
  if (camera && Input::GetMouseButton(0)) {
    const Vector3 pointer = camera->ScreenToWorldPoint(Input::get_mousePosition());
    const Vector3 at = basePoint->get_position();
    // The base point keeps its own z, as only the pointer's x and y matter to the lanes.
    basePoint->set_position({pointer.x, pointer.y, at.z});
  }
  const Vector3 base = basePoint->get_position();
  const int lane = BattlegroundHelper::GetLineIndex(base.x, base.y, lane_points_);
  for (int i = 0; i < kLanes && i < static_cast<int>(lines.size()); ++i) {
    if (!lines[i]) continue;
    lines[i]->startColor = lines[i]->endColor = i == lane ? selectedColor : unselectedColor;
  }
  if (Input::GetMouseButtonDown(1)) PlaceSpheres();
}

void RandomPointsSceneScript::PlaceSpheres() {
  if (!basePoint || lane_points_.size() < 4) return;
  for (const Handle<GameObject>& sphere : spheres_) Object::Destroy(sphere);
  spheres_.clear();
  const Vector3 base = basePoint->get_position();
  for (const Vector3& point :
       BattlegroundHelper::RandomPoints(base.x, base.y, lane_points_, kPoints, kLength)) {
    const Handle<GameObject> sphere = Primitives::CreatePrimitive(PrimitiveType::Sphere);
    sphere->transform().set_position(point);
    spheres_.push_back(sphere);
  }
}

}  // namespace client
