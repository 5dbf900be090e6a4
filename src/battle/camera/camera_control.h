#pragma once

#include <string>

#include "animation/avatar-animation/battle_view.h"
#include "animation/post-effects/color_adjust_effect.h"
#include "base/event.h"
#include "battle/camera/screen_shake_asset.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/scene/script_component.h"
#include "platform/engine/sprites2d/sprite_camera.h"

namespace client {

/// Who steers the battle camera. Anything but None suspends its following.
enum class DragCameraType { None, NormatDrag, MapDrag, DieDrag, Tween };

/// The battle camera. After all updates it sits exactly on its target, as far as the view then
/// stays inside the level rectangle, and steps its zoom. It also tells units whether they are seen.
///
/// The zoom and the conversions need `SceneCam`. Without one the zoom is left alone, everything is
/// in view, and the conversions throw.
class CameraControl final : public OrvanEngine::ScriptComponent, public BattleView {
 public:
  using GameObject = OrvanEngine::GameObject;
  using Vector2 = OrvanEngine::Vector2;
  using Vector3 = OrvanEngine::Vector3;
  using OnScreenShake = Delegate<void(Ref<ScreenShakeAsset>)>;
  using LateUpdateMsg = Delegate<void()>;

  DragCameraType m_DragCameraType = DragCameraType::None;
  static inline Handle<CameraControl> Instance;
  Handle<OrvanEngine::SpriteCamera> SceneCam;
  Handle<OrvanEngine::Camera> UICam;  ///< By default the interface root's.

  // For the scripts.
  Handle<GameObject> MvpCam;
  float speedX = 0;
  float speedY = 0;

  void add_onShake(OnScreenShake handler) { onShake.Add(handler); }
  void remove_onShake(OnScreenShake handler) { onShake.Remove(handler); }

  /// Raised around the zoom and follow steps, unless following is suspended.
  void add_afterLateUpdate(LateUpdateMsg handler) { afterLateUpdate.Add(handler); }
  void remove_afterLateUpdate(LateUpdateMsg handler) { afterLateUpdate.Remove(handler); }
  void add_beforeLateUpdate(LateUpdateMsg handler) { beforeLateUpdate.Add(handler); }
  void remove_beforeLateUpdate(LateUpdateMsg handler) { beforeLateUpdate.Remove(handler); }

  void SetSceneCamZoom(float zoomValue);
  Handle<OrvanEngine::Camera> SceneScreenCamera() const override;

  /// The speed is in zoom per second. From the first `force` on, every zoom takes one more step in
  /// each frame, which it also takes while following is suspended.
  void CamZoomTweenTo(float desZoom, float tweenSpeed, bool force) override;
  void CamZoomTimeTweenTo(float desZoom, float time, bool force);

  /// The first target with a 2D box collider also gives the offset, which later ones keep.
  void SetTarget(Handle<GameObject> obj) override;
  void SetOffset();
  void SetFollowTarget(bool flag) { bFollowTarget = flag; }

  /// False suspends following.
  void SetCameraBackTomainPlayer(bool canBack) { canBackToMainPlayer = canBack; }
  DragCameraType get_DragCameraType() const { return m_DragCameraType; }
  void set_DragCameraType(DragCameraType type) { m_DragCameraType = type; }

  /// Whether a drag leaves the camera where it was dragged to.
  bool get_MRecordPlayerShift() const { return mRecordPlayerShift; }
  void set_MRecordPlayerShift(bool record) { mRecordPlayerShift = record; }

  /// The level rectangle, by its centre.
  void SetCameraViewRect(Vector2 pos, Vector2 size);

  /// The nearest centre from which the whole view is inside the rectangle; and the nearest point
  /// that is inside it itself. Both keep z.
  Vector3 GetCameraPos(Vector3 playerPos) const;
  Vector3 GetCameraClampPos(Vector3 Pos) const;

  bool IsInView(Vector3 pos, Vector2 size) const override;

  /// Where a scene position shows: in the interface's space, and in pixels.
  Vector3 WorldToScreenPos(Vector2 pos) const;
  Vector3 WorldToScreenPosWTP(Vector2 pos) const;

  /// The scene point that shows half a screen to the left of and below the object.
  Vector3 GetWorldPosByUIPos(Handle<GameObject> obj) const;

  void TriggerScreenShake(Ref<ScreenShakeAsset> ast) { onShake(ast); }

  /// On the scene camera's object.
  void PlayAudio(const std::string& audioPath);
  void StopAudio(const std::string& audioPath);

  /// Sets and switches the colour adjustment on the camera's object, which is added when missing.
  void SetAdjustEffect(bool enable, float brightness, float contrast, float saturation);

 protected:
  void Awake() override;
  void OnDestroy() override;
  OrvanEngine::Phase late_phase() const override { return OrvanEngine::Phase::kLateFirst; }

 private:
  void ShakeBy(const Ref<OrvanEngine::Object>& asset) override;
  void LateUpdate() override;
  void StepZoom();
  void Follow();
  Vector3 ToInterfaceSpace(Vector2 pos) const;

  Event<Ref<ScreenShakeAsset>> onShake;
  Event<> afterLateUpdate;
  Event<> beforeLateUpdate;

  Handle<ColorAdjustEffect> colorAdjustEffect;
  Handle<OrvanEngine::Transform> target_;
  Vector3 offset;
  OrvanEngine::Rect viewRange;
  Vector2 inViewParam{21, 14};  // Half the view, in world units.
  bool canBackToMainPlayer = true;
  bool bFollowTarget = true;
  bool mRecordPlayerShift = false;

  bool mIsTweenCam = false;
  bool mEndTweenCam = false;
  float mDesZoom = 0;
  float mTweenSpeed = 0;
};

}  // namespace client
