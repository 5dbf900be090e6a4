/*
 * Turns a shake asset into a swing of the battle camera's position or zoom. Start subscribes to
 * the events of CameraControl::Instance, which must be set by then. In each frame BeforeLateUpdate
 * restores the stored rest state, the camera steps from there, and AfterLateUpdate stores the new
 * rest state and applies the next swing.
 */
#include "battle/camera/shake_view_control.h"

#include "platform/engine/scene/time.h"
#include "resources/log/qv_debug.h"

namespace client {

using namespace OrvanEngine;

void ShakeViewControl::Awake() { fz2dcam = GetComponent<SpriteCamera>(); }

void ShakeViewControl::Start() {
  ssa_ = nullptr;
  const Handle<CameraControl> camera = CameraControl::Instance;
  if (!camera) return;
  camera->add_onShake({this, &ShakeViewControl::TriggerScreenShake});
  camera->add_beforeLateUpdate({this, &ShakeViewControl::BeforeLateUpdate});
  camera->add_afterLateUpdate({this, &ShakeViewControl::AfterLateUpdate});
}

void ShakeViewControl::OnDestroy() {
  const Handle<CameraControl> camera = CameraControl::Instance;
  if (!camera) return;
  camera->remove_onShake({this, &ShakeViewControl::TriggerScreenShake});
  camera->remove_beforeLateUpdate({this, &ShakeViewControl::BeforeLateUpdate});
  camera->remove_afterLateUpdate({this, &ShakeViewControl::AfterLateUpdate});
}

void ShakeViewControl::TriggerScreenShake(Ref<ScreenShakeAsset> asset) {
  if (!asset) return QVDebug::LogError("Can't find screen shake asset!!");
  if (asset->m_Curve.keys.empty()) return;

  // The old shake's swing may still be in the zoom, and RememberRest would store it as the resting
  // zoom.
  if (ssa_) SetZoom(orig_cam_zoom_);
  ssa_ = std::move(asset);
  shake_time_count_ = 0;
  shake_time_total_ = ssa_->m_Curve.keys.back().time;
  RememberRest();
  ori_cam_pos_ = mBeforeShakePos;
}

void ShakeViewControl::BeforeLateUpdate() {
  if (!ssa_) return;
  get_transform()->set_position(mBeforeShakePos);
  SetZoom(orig_cam_zoom_);
}

void ShakeViewControl::AfterLateUpdate() {
  if (ssa_) RememberRest();
  UpdateScreenShake();
}

void ShakeViewControl::UpdateScreenShake() {
  if (!ssa_) return;
  shake_time_count_ += Time::get_deltaTime();
  // The negated comparison also ends the shake if a time is NaN. BeforeLateUpdate has already
  // taken the swing out of the position.
  if (!(shake_time_count_ < shake_time_total_)) {
    ssa_ = nullptr;
    return SetZoom(orig_cam_zoom_);
  }

  // A curve value of 0.5 with a multiple of 2 swings by 1: a shake along x that began at 10 gives
  // 11, while y keeps following.
  const float swing = ssa_->m_Curve.Evaluate(shake_time_count_) * ssa_->m_Multiple;
  Vector3 position = get_transform()->get_position();
  switch (ssa_->m_ShakeType) {
    case ScreenShakeAsset::ShakeType::E_ST_RL:
      position.x = ori_cam_pos_.x + swing;
      break;
    case ScreenShakeAsset::ShakeType::E_ST_UD:
      position.y = ori_cam_pos_.y + swing;
      break;
    case ScreenShakeAsset::ShakeType::E_ST_FN:
      // This bypasses CameraControl::SetSceneCamZoom, so the half view used for clamping stays
      // that of the resting zoom.
      SetZoom(orig_cam_zoom_ + swing);
      break;
  }
  get_transform()->set_position(position);
}

void ShakeViewControl::RememberRest() {
  mBeforeShakePos = get_transform()->get_position();
  if (fz2dcam) orig_cam_zoom_ = fz2dcam->get_ZoomFactor();
}

void ShakeViewControl::SetZoom(float zoom) {
  if (fz2dcam) fz2dcam->set_ZoomFactor(zoom);
}

void ScreenShakeBehavor::OnEnable() {
  if (CameraControl::Instance) CameraControl::Instance->TriggerScreenShake(ShakeFile);
}

}  // namespace client
