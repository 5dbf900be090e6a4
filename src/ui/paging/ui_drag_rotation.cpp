/*
 * Turns a dial by the angle that the finger sweeps and, at the release, tweens it to a whole
 * sector. OnDrag blends each turn into mMomentum, using the real frame time that LateUpdate
 * stored. Release adds the momentum to the angle, picks the sector there and starts the tween;
 * while the dial is held, LateUpdate keeps tweens off.
 */
#include "ui/paging/ui_drag_rotation.h"

#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/scene/game_object.h"
#include "ui/input/ui_camera.h"
#include "ui/paging/drag_input.h"
#include "ui/tweens/transform_tweens.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kSectors = 12;
constexpr float kSector = 30;        // Degrees.
constexpr float kRunOn = 12;         // How far the momentum carries the dial, in steps.
constexpr float kSettleBase = 0.2f;  // Seconds.

}  // namespace

// Sector k covers 30k - 45 to 30k - 15, so 2 covers 15 to 45 and 12 covers 315 to 345. On a shared
// bound the lower sector wins. Angles are not wrapped.
int UIDragRotation::GetIndexByRotationZ(float z) {
  if (z <= 15 || z > 345) return 1;
  for (int k = 2; k <= kSectors; ++k) {
    if (kSector * k - 45 <= z && z <= kSector * k - 15) return k;
  }
  return 1;
}

void UIDragRotation::StopTween() {
  if (const auto tween = target->get_gameObject()->GetComponent<TweenRotation>()) {
    tween->set_enabled(false);
  }
}

void UIDragRotation::OnPress(bool pressed) {
  if (!get_isActiveAndEnabled() || !target) return;
  if (!pressed) {
    if (std::exchange(mPressed, false)) Release();
    return;
  }
  const std::optional<DragPlane> plane = CameraFacingPlane(UICamera::lastHit.point);
  if (!plane) return;
  mPressed = true;
  // Without this, a press that never drags would run on with the momentum of the spin before it.
  mMomentum = 0;
  StopTween();
  mPlane = *plane;
  mLastPos = UICamera::lastHit.point;
}

void UIDragRotation::OnDrag(Vector2) {
  if (!mPressed || !target) return;
  const std::optional<Vector3> point = RayPoint(mPlane);
  if (!point) return;
  const Handle<Transform> parent = target->get_parent();
  // The angles are taken in the parent's frame because the dial's own frame turns during the drag.
  const auto local = [&](Vector3 world) {
    const Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    return Vector2(p.x, p.y);
  };
  const Vector2 before = local(mLastPos), after = local(*point);
  mLastPos = *point;
  float angle =
      Vector2::Angle(Vector2::get_up(), after) - Vector2::Angle(Vector2::get_up(), before);
  // Angle has no sign. Going from 40 to 30 degrees right of up gives -10, but that is a
  // counterclockwise turn, so it becomes 10.
  if (after.x > 0) angle = -angle;
  mMomentum = Mathf::Lerp(mMomentum, angle * mRealDelta * momentumAmount, 0.5f);
  Vector3 euler = target->get_localEulerAngles();
  euler.z += angle;
  target->set_localEulerAngles(euler);
}

void UIDragRotation::Release() {
  // At 20 degrees with a momentum of 3.5, z is 20 + 42 = 62, which is sector 3. The dial settles
  // at 60 degrees in 3.5 / 30 + 0.2, about 0.32 seconds.
  const float z = target->get_localEulerAngles().z + mMomentum * kRunOn;
  const int index = GetIndexByRotationZ(z);
  const float seconds = std::abs(mMomentum) / kSector + kSettleBase;
  const Handle<TweenRotation> tween = TweenRotation::Begin(
      *target->get_gameObject(), seconds,
      Quaternion::AngleAxis(GetStarRightRotation(index), Vector3::get_forward()));
  tween->method = UITweener::Method::EaseIn;
}

void UIDragRotation::LateUpdate() {
  mRealDelta = UpdateRealTimeDelta();
  if (mPressed && target) StopTween();
}

}  // namespace client
