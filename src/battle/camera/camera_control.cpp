/*
 * Steps the battle camera once a frame: LateUpdate advances the zoom, moves the camera to its
 * target inside the level rectangle, and raises one event before this work and one after it. Zoom
 * requests only store a goal and a speed, which StepZoom then uses up frame by frame.
 * SetSceneCamZoom also measures half the visible area, and the clamping and the visibility test
 * both depend on that figure. Shake requests are passed on to the subscribers of onShake.
 */
#include "battle/camera/camera_control.h"

#include <algorithm>

#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/time.h"
#include "sound/sources/audio_manager.h"
#include "ui/screen/ui_root.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// The upper bound wins where the two cross.
float Confine(float value, float lower, float upper) {
  return std::min(upper, std::max(lower, value));
}

}  // namespace

void CameraControl::Awake() {
  Instance = this;
  colorAdjustEffect = nullptr;
  BecomeCurrent();
  // Besides resetting the zoom, this takes the first measurement of the view; without SceneCam the
  // preset half view stays.
  SetSceneCamZoom(1);
  if (!UICam && UIRoot::mSelf) UICam = UIRoot::mSelf->mCamera;
}

void CameraControl::OnDestroy() {
  // Another camera may have taken over Instance since, and its entry must survive this one's end.
  if (Instance == this) Instance = nullptr;
  colorAdjustEffect = nullptr;
  Resign();
}

void CameraControl::SetAdjustEffect(bool enable, float brightness, float contrast,
                                    float saturation) {
  if (!colorAdjustEffect) colorAdjustEffect = GetComponent<ColorAdjustEffect>();
  // A new one loads its shader as it wakes.
  if (!colorAdjustEffect) colorAdjustEffect = get_gameObject()->AddComponent<ColorAdjustEffect>();
  colorAdjustEffect->brightness = brightness;
  colorAdjustEffect->contrast = contrast;
  colorAdjustEffect->saturation = saturation;
  colorAdjustEffect->set_enabled(enable);
}

void CameraControl::LateUpdate() {
  if (mEndTweenCam) StepZoom();
  if (m_DragCameraType != DragCameraType::None || !canBackToMainPlayer) return;
  // Handlers rely on this order: what they remove here is absent while the camera zooms and
  // follows, and they can add it again afterwards.
  beforeLateUpdate();
  if (mIsTweenCam) StepZoom();
  if (target_ && bFollowTarget) Follow();
  afterLateUpdate();
}

void CameraControl::Follow() {
  const Vector3 centre = GetCameraPos(target_->get_position() + offset);
  get_transform()->set_position({centre.x, centre.y, get_transform()->get_position().z});
}

Handle<OrvanEngine::Camera> CameraControl::SceneScreenCamera() const {
  return SceneCam ? SceneCam->GetComponent<OrvanEngine::Camera>() : nullptr;
}

void CameraControl::SetSceneCamZoom(float zoomValue) {
  if (!SceneCam) return;
  SceneCam->set_ZoomFactor(zoomValue);
  // The matrix has to be current before the corners are converted, or they would give the view of
  // the previous zoom. Corners at (-10, -6) and (10, 6) give a half view of (10, 6).
  SceneCam->UpdateCameraMatrix();
  if (const Handle<Camera> camera = SceneCam->get_ScreenCamera()) {
    const Vector3 low = camera->ViewportToWorldPoint(Vector3::get_zero());
    inViewParam = (camera->ViewportToWorldPoint(Vector3::get_one()) - low) / 2;
  }
}

void CameraControl::CamZoomTweenTo(float desZoom, float tweenSpeed, bool force) {
  mIsTweenCam = true;
  mDesZoom = desZoom;
  mTweenSpeed = tweenSpeed;
  if (force) mEndTweenCam = true;
}

void CameraControl::CamZoomTimeTweenTo(float desZoom, float time, bool force) {
  if (!SceneCam) return;
  // Going from 1 to 3 in 4 seconds gives a speed of 0.5. With a time of zero or less the distance
  // itself becomes the speed.
  const float distance = std::abs(desZoom - SceneCam->get_ZoomFactor());
  CamZoomTweenTo(desZoom, time > 0 ? distance / time : distance, force);
}

void CameraControl::StepZoom() {
  if (!SceneCam) return;
  const float zoom = SceneCam->get_ZoomFactor();
  // Exact equality is reachable because the last step is cut to the remaining distance. With goal
  // 1.5, speed 2 and frames of 0.1 seconds, zoom 1 goes to 1.2, 1.4 and 1.5, and the call after
  // that ends the tween.
  if (zoom == mDesZoom) {
    mIsTweenCam = false;
    return;
  }
  // So a speed of 0 jumps to a greater zoom, and never reaches a smaller one.
  const float reach = std::min(std::abs(mDesZoom - zoom), mTweenSpeed * Time::get_deltaTime());
  const float step = mDesZoom > zoom ? reach : -reach;
  SetSceneCamZoom(step > 0 ? std::min(zoom + step, mDesZoom) : std::max(zoom + step, mDesZoom));
}

void CameraControl::SetTarget(Handle<GameObject> obj) {
  target_ = obj ? obj->get_transform() : nullptr;
  // A zero offset counts as not yet set, so after a box whose own offset is zero the next target
  // is asked again.
  if (offset == Vector3()) SetOffset();
}

void CameraControl::SetOffset() {
  if (!target_) return;
  if (const auto box = target_->GetComponent<BoxCollider2D>()) offset = box->get_offset();
}

void CameraControl::SetCameraViewRect(Vector2 pos, Vector2 size) {
  viewRange = {pos.x - size.x / 2, pos.y - size.y / 2, size.x, size.y};
}

// The rectangle is narrowed by half the view on each side. A level 60 wide around 0 with a half
// view of 21 lets x run from -9 to 9, so a player at 25 gives 9. A level only 30 wide makes the
// bounds cross at 6 and -6, and x is then -6 for every player position.
Vector3 CameraControl::GetCameraPos(Vector3 playerPos) const {
  const Vector2 lower = viewRange.get_position() + inViewParam;
  const Vector2 upper = viewRange.get_position() + viewRange.get_size() - inViewParam;
  return {Confine(playerPos.x, lower.x, upper.x), Confine(playerPos.y, lower.y, upper.y),
          playerPos.z};
}

Vector3 CameraControl::GetCameraClampPos(Vector3 Pos) const {
  return {Confine(Pos.x, viewRange.get_xMin(), viewRange.get_xMax()),
          Confine(Pos.y, viewRange.get_yMin(), viewRange.get_yMax()), Pos.z};
}

bool CameraControl::IsInView(Vector3 pos, Vector2 size) const {
  if (!SceneCam) return true;
  const Vector3 away = get_transform()->get_position() - pos;
  // The size is added in full on both sides of pos, so it acts as a half extent: with a half view
  // of 21 and a size of 2, anything less than 23 away on x passes.
  return std::abs(away.x) < size.x + inViewParam.x && std::abs(away.y) < size.y + inViewParam.y;
}

Vector3 CameraControl::ToInterfaceSpace(Vector2 pos) const {
  // Screen pixels are the common ground of the two cameras: the scene camera projects into them
  // and the interface camera reads them back.
  return UICam->ScreenToWorldPoint(SceneCam->get_ScreenCamera()->WorldToScreenPoint(pos));
}

Vector3 CameraControl::WorldToScreenPos(Vector2 pos) const {
  return Vector2(ToInterfaceSpace(pos));
}

Vector3 CameraControl::WorldToScreenPosWTP(Vector2 pos) const {
  return Vector2(UICam->WorldToScreenPoint(ToInterfaceSpace(pos)));
}

Vector3 CameraControl::GetWorldPosByUIPos(Handle<GameObject> obj) const {
  const Handle<Camera> camera = Camera::get_main();
  const Vector3 pixel = camera->WorldToScreenPoint(obj->transform().get_position());
  return camera->ScreenToWorldPoint(pixel -
                                    Vector3(Screen::get_width() / 2, Screen::get_height() / 2));
}

void CameraControl::ShakeBy(const Ref<Object>& asset) {
  TriggerScreenShake(Cast<ScreenShakeAsset>(asset));
}

void CameraControl::PlayAudio(const std::string& audioPath) {
  if (!SceneCam || audioPath.empty()) return;
  AudioManager::Instance().PlayAudio(audioPath, SceneCam->get_gameObject(), 0);
}

void CameraControl::StopAudio(const std::string& audioPath) {
  if (!SceneCam || audioPath.empty()) return;
  // The object must be the one PlayAudio used, since the sound was started on it.
  AudioManager::Instance().StopAudio(audioPath, SceneCam->get_gameObject());
}

}  // namespace client
