#pragma once

#include "platform/engine/render/camera.h"

namespace OrvanEngine {

/// The view of a SpriteCamera before any zoom.
class SK_AUTHORED SpriteCameraSettings : public HostObject {
 public:
  /// Half the view's height in world units. 0 takes that of the camera, when it is first needed.
  float orthographicSize = 0;
};

/// Makes the camera of its object an orthographic one with a zoom.
class SpriteCamera : public Behaviour {
 public:
  Ref<SpriteCameraSettings> get_CameraSettings();

  /// At 2 everything looks twice as large. A change takes effect at once.
  float get_ZoomFactor() const { return zoomFactor_; }
  void set_ZoomFactor(float zoom);

  /// The camera of its object, which is added if it is missing.
  Handle<Camera> get_ScreenCamera();

  /// Brings the camera up to date with the settings now, rather than before the next drawing.
  void UpdateCameraMatrix();

 protected:
  void OnEnable() override { UpdateCameraMatrix(); }
  Phase late_phase() const override { return Phase::kLateFirst; }

 private:
  void LateUpdate() override { UpdateCameraMatrix(); }

  SK_AUTHORED Ref<SpriteCameraSettings> cameraSettings_;
  SK_AUTHORED float zoomFactor_ = 1;
  Handle<Camera> camera_;
};

}  // namespace OrvanEngine
