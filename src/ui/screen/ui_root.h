#pragma once

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// The top of the interface. It scales everything below it so that, for an orthographic camera of
/// size 1, the design of 720 x 1280 units fits the screen.
class UIRoot : public OrvanEngine::ScriptComponent {
 public:
  /// The one that woke last.
  static inline Handle<UIRoot> mSelf;

  bool automatic = true;    ///< Kept for the scripts.
  int ManualHeight = 1280;  ///< Is put back to that in every frame.
  int ManualWidth = 720;
  Handle<OrvanEngine::Camera> mCamera;  ///< The interface's main camera, from the first frame on.

  float get_ScaleSize() const { return size; }
  /// Whether it has had its first Update.
  bool get_IsUpdate() const { return m_bUpdate; }

  /// Takes the input camera's main camera as `mCamera`.
  void SetCameraManual();

  SK_HOST_SECTION;

  bool IsScreenWiderThanDesign() const;

 protected:
  void Awake() override;
  void Start() override { SetCameraManual(); }

 private:
  void Update() override;
  float GetRightSize();
  void SetNewSize(float scale);

  SK_AUTHORED float param = 1.127f;  // The design's width in the world.
  float size = 0;
  bool m_bUpdate = false;
};

}  // namespace client
