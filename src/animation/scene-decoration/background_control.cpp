/*
 * Moves the object from its starting place by the camera's offset from the scene's centre, times
 * speed, and leaves its z as it was.
 */
#include "animation/scene-decoration/background_control.h"

#include "base/log.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

void BackgroundControl::Start() {
  if (const Handle<Camera> main = Camera::get_main()) {
    cam = main->get_gameObject();
  } else {
    base::LogError("not find main camera in scene?");
  }
  const Handle<Transform> centre = scene_cneter ? scene_cneter : get_transform()->get_root();
  scene_center_pos = centre->get_position();
  original_pos = get_transform()->get_position();
}

void BackgroundControl::LateUpdate() {
  // Start looks for the camera once; if it found none, the backdrop stays where it is.
  if (!cam) return;
  const Vector3 camera = cam->get_transform()->get_position();
  // With the centre at x = 0, a speed of 0.8 and the camera at x = 10, an object that began at 3
  // goes to 11.
  get_transform()->set_position({(camera.x - scene_center_pos.x) * speed + original_pos.x,
                                 (camera.y - scene_center_pos.y) * speed + original_pos.y,
                                 original_pos.z});
}

}  // namespace client
