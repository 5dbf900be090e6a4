/*
 * Derives the camera's orthographic size from the settings and the zoom, on enabling, on each zoom
 * change and in every LateUpdate.
 */
#include "platform/engine/sprites2d/sprite_camera.h"

#include <algorithm>

#include "platform/engine/scene/game_object.h"

namespace OrvanEngine {
namespace {

constexpr float kLeastZoom = 0.01f;  // Any less is shown as this, so that the view stays finite.

}  // namespace

Ref<SpriteCameraSettings> SpriteCamera::get_CameraSettings() {
  if (!cameraSettings_) cameraSettings_ = MakeRef<SpriteCameraSettings>();
  // Also catches NaN. The size is taken from the camera before UpdateCameraMatrix first overwrites
  // it, so zoom does not build up.
  if (!(cameraSettings_->orthographicSize > 0)) {
    cameraSettings_->orthographicSize = get_ScreenCamera()->get_orthographicSize();
  }
  return cameraSettings_;
}

void SpriteCamera::set_ZoomFactor(float zoom) {
  zoomFactor_ = zoom;
  UpdateCameraMatrix();
}

Handle<Camera> SpriteCamera::get_ScreenCamera() {
  if (!camera_) camera_ = get_gameObject()->GetOrAddComponent<Camera>();
  return camera_;
}

void SpriteCamera::UpdateCameraMatrix() {
  // A size of 5 at zoom 2 gives 2.5; at zoom 0 it gives 5 / 0.01 = 500.
  const float size = get_CameraSettings()->orthographicSize / std::max(kLeastZoom, zoomFactor_);
  Camera& camera = *get_ScreenCamera();
  camera.set_orthographic(true);
  camera.set_orthographicSize(size);
}

}  // namespace OrvanEngine
