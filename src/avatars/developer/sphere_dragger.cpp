/*
 * Lets the mouse drag one sphere of a list, and makes the spheres and the line for the scenes.
 * Update handles the press, then the release, then the move, so a press moves the sphere in the
 * same frame and a release leaves it where it last was. Between frames, held_ remembers the
 * choice.
 */
#include "avatars/developer/sphere_dragger.h"

#include <algorithm>

#include "platform/engine/input/input.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/primitives/primitives.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kPickDistance = 100;
constexpr float kLineWidth = 0.1f;
constexpr Color32 kLineStart(0, 255, 255, 255);
constexpr Color32 kLineEnd(255, 0, 134, 255);

}  // namespace

void SphereDragger::Update(const std::vector<Handle<GameObject>>& spheres) {
  const Handle<Camera> camera = Camera::get_main();
  if (!camera) return;
  const Vector3 pointer = Input::get_mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    RaycastHit hit;
    if (Physics::Raycast(camera->ScreenPointToRay(pointer), hit, kPickDistance)) {
      const Handle<GameObject> touched = hit.collider->get_gameObject();
      // A hit on an object outside the caller's list picks nothing up.
      if (std::ranges::find(spheres, touched) != spheres.end()) held_ = touched;
    }
  }
  if (Input::GetMouseButtonUp(0)) held_ = nullptr;
  if (!held_) return;
  Vector3 world = camera->ScreenToWorldPoint(pointer);
  // The unprojected point's depth depends on the camera, so z is set to 0 to keep the sphere in
  // its plane.
  world.z = 0;
  held_->transform().set_localPosition(world);
}

Handle<GameObject> SphereDragger::NewSphere(const std::string& name, Vector3 position) {
  const Handle<GameObject> sphere = Primitives::CreatePrimitive(PrimitiveType::Sphere);
  sphere->set_name(name);
  sphere->transform().set_localPosition(position);
  return sphere;
}

Handle<LineRenderer> SphereDragger::AddLine(GameObject& owner) {
  // A second call for the same owner reuses its line and sets the look again.
  const Handle<LineRenderer> line = owner.GetOrAddComponent<LineRenderer>();
  line->startWidth = line->endWidth = kLineWidth;
  line->startColor = kLineStart;
  line->endColor = kLineEnd;
  return line;
}

}  // namespace client
