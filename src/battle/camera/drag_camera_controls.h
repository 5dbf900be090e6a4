#pragma once

#include "platform/engine/scene/script_component.h"
#include "ui/input/ui_camera.h"

namespace OrvanEngine {
class Camera;
}

namespace client {

class LittleMapDrag;

// Touch zones that pan the battle camera with a finger. Each has a box collider that the input
// camera hits and carries its full-message tag, so that it gets the whole touch record. While a
// finger drags, the camera object "fz2dCamera" moves `m_speed` world units a pixel, clamped by the
// battle camera (`CameraControl.Instance`), whose following is suspended by the drag mode. The
// mini-map's view frame, "LittleMapDrag(Clone)/Drag1", shows where the camera is while the finger
// is down.
//
// Without the camera object or the battle camera the drag moves nothing; without the mini-map no
// frame is shown.

/// A drag zone of limited size: `dragAreaX` by `dragAreaY` of the screen's width (both of the
/// width), at most 500 by 200 pixels. The camera moves with the finger.
class DragCameractr final : public OrvanEngine::ScriptComponent {
 public:
  using MouseOrTouch = UICamera::MouseOrTouch;
  static constexpr float kMaxWidth = 500;
  static constexpr float kMaxHeight = 200;

  SK_TRANSIENT Handle<OrvanEngine::Camera> m_Camera;
  float m_speed = 1;  ///< World units a pixel.
  Handle<LittleMapDrag> LMDrag;
  float dragAreaX = 0.4f;
  float dragAreaY = 0.35f;

  /// A drag is in progress: from the first drag step to the release.
  bool get_M_IsDragCamera() const { return IsDragCamera; }
  void set_M_IsDragCamera(bool dragging) { IsDragCamera = dragging; }

  /// From the input camera.
  void OnPress(const MouseOrTouch& touch);
  void OnDrag(const MouseOrTouch& touch);

 private:
  void Start() override;

  bool IsDragCamera = false;
};

/// A drag zone over the whole screen. The camera moves with the finger.
class DragCameraRplayerCtr final : public OrvanEngine::ScriptComponent {
 public:
  using MouseOrTouch = UICamera::MouseOrTouch;

  SK_TRANSIENT Handle<OrvanEngine::Camera> m_Camera;
  float m_speed = 1;  ///< World units a pixel.
  Handle<LittleMapDrag> LMDrag;

  /// A drag is in progress: from the first drag step to the release.
  bool get_M_IsDragCamera() const { return IsDragCamera; }
  void set_M_IsDragCamera(bool dragging) { IsDragCamera = dragging; }

  void OnPress(const MouseOrTouch& touch);
  void OnDrag(const MouseOrTouch& touch);

 private:
  void Start() override;

  bool IsDragCamera = false;
};

/// The drag zone while the hero is dead. The camera moves against the finger, and only where the
/// mini-map exists. From its first drag step or release the battle camera stays in the death-drag
/// mode until this control is disabled.
class DieDragCtr final : public OrvanEngine::ScriptComponent {
 public:
  using MouseOrTouch = UICamera::MouseOrTouch;

  SK_TRANSIENT Handle<OrvanEngine::Camera> m_cam;
  float m_speed = 1;  ///< World units a pixel.
  Handle<LittleMapDrag> LMDrag;

  void OnPress(const MouseOrTouch& touch);
  void OnDrag(const MouseOrTouch& touch);

 private:
  void Start() override;
  void OnDisable() override;
};

}  // namespace client
