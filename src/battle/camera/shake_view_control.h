#pragma once

#include "battle/camera/camera_control.h"

namespace client {

/// Shakes the battle camera, on whose object it sits. It takes the shake out before the camera's
/// own step and puts the next one in afterwards, so the camera knows nothing of it. While the
/// camera's following is suspended, a shake waits.
class ShakeViewControl final : public OrvanEngine::ScriptComponent {
 public:
  /// Replaces a running shake. A missing asset is logged, and changes nothing.
  void TriggerScreenShake(Ref<ScreenShakeAsset> asset);

  void BeforeLateUpdate();
  void AfterLateUpdate();
  void UpdateScreenShake();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RememberRest();
  void SetZoom(float zoom);

  Ref<ScreenShakeAsset> ssa_;  // Empty unless a shake is running.
  float shake_time_count_ = 0;
  float shake_time_total_ = 0;
  OrvanEngine::Vector3 ori_cam_pos_;  // Where the shake began: the shaken axis swings about this.

  // The camera as it would be without the shake.
  OrvanEngine::Vector3 mBeforeShakePos;
  float orig_cam_zoom_ = 1;

  Handle<OrvanEngine::SpriteCamera> fz2dcam;
};

/// Shakes the battle camera each time it is enabled.
class ScreenShakeBehavor final : public OrvanEngine::ScriptComponent {
 public:
  Ref<ScreenShakeAsset> ShakeFile;

 protected:
  void OnEnable() override;
};

}  // namespace client
