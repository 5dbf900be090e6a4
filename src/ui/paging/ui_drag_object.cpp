/*
 * Moves a target with the pointer and carries the movement on after the release. Press fixes a
 * plane through the touched point, OnDrag follows the pointer on that plane and gathers momentum,
 * and LateUpdate spends the momentum once the target is let go. Both ways of moving go through
 * MoveBy, which shifts mBounds along with the target so that the panel limits can be tested
 * against it. A press must have set mPressed before drags or a release count.
 */
#include "ui/paging/ui_drag_object.h"

#include "platform/engine/scene/game_object.h"
#include "script-host/behaviours/lua_message.h"
#include "ui/common/vexa_math.h"
#include "ui/common/vexa_tools.h"
#include "ui/input/ui_camera.h"
#include "ui/motion/springs.h"
#include "ui/paging/drag_input.h"
#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kScrollToMomentum = -0.05f;
constexpr float kScrollSpring = 20;
constexpr float kMomentumDamping = 9;
constexpr float kStill = 0.0001f;

void StopSpring(Transform& target) {
  if (const auto spring = target.get_gameObject()->GetComponent<SpringPosition>()) {
    spring->set_enabled(false);
  }
}

}  // namespace

bool UIDragObject::Clipped() const {
  return mPanel && mPanel->get_clipping() != UIDrawCall::Clipping::None;
}

void UIDragObject::OnPress(bool pressed) {
  if (!get_isActiveAndEnabled()) return;
  if (pressed) return Press();
  if (std::exchange(mPressed, false)) Release();
}

void UIDragObject::Press() {
  if (isDragAnyWhere) {
    target = get_transform();
    scale = Vector3::get_one();
  }
  if (!target) return;
  if (restrictWithinPanel) {
    mPanel = VEXATools::FindInParents<UIPanel>(target->get_gameObject());
    // Without a panel above the target the restriction is switched off for good, not just for this
    // press.
    restrictWithinPanel = static_cast<bool>(mPanel);
    if (mPanel) {
      mBounds = VEXAMath::CalculateRelativeWidgetBounds(*mPanel->get_transform(), *target, false,
                                                        !IgnoreTexture);
    }
  }
  mMomentum = Vector3();
  mScroll = 0;
  mStopScroll = false;
  StopSpring(*target);
  mLastPos = UICamera::lastHit.point;
  // The plane faces the panel if there is one, else the camera. With neither, mPressed is not set
  // here and the drag does not start.
  if (mPanel) {
    mPlane = FacingPlane(mPanel->get_transform()->get_rotation(), mLastPos);
  } else if (const auto plane = CameraFacingPlane(mLastPos)) {
    mPlane = *plane;
  } else {
    return;
  }
  mPressed = true;
}

void UIDragObject::OnDrag(Vector2) {
  if (!mPressed || !target || !get_isActiveAndEnabled()) return;
  const std::optional<Vector3> point = RayPoint(mPlane);
  if (!point) return;
  Vector3 offset = *point - mLastPos;
  mLastPos = *point;
  offset.x *= scale.x;
  offset.y *= scale.y;
  if (offset.x != 0 || offset.y != 0) offset = AxisFiltered(*target, offset, scale);
  // Goes halfway to the newest value, which evens out jerky input. An offset of 10 with a delta of
  // 0.02 and an amount of 25 aims at 5, so momentum goes from 0 to 2.5, then 3.75 if repeated.
  mMomentum += (offset * (mRealDelta * momentumAmount) - mMomentum) * 0.5f;
  MoveBy(offset);
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring && mPanel &&
      mPanel->ConstrainTargetToBounds(*target, mBounds, true)) {
    mMomentum = Vector3();
    mScroll = 0;
  }
}

void UIDragObject::MoveBy(Vector3 offset) {
  if (!restrictWithinPanel || !mPanel) {
    target->set_position(target->get_position() + offset);
    return;
  }
  // The offset is in world space but the pinned axis is local, so the move is made first and the
  // pinned coordinate put back. The bounds then shift by what was really moved.
  const Vector3 before = target->get_localPosition();
  target->set_position(target->get_position() + offset);
  Vector3 after = target->get_localPosition();
  if (scale.x == 0) {
    after.x = before.x;
  } else if (scale.y == 0) {
    after.y = before.y;
  }
  target->set_localPosition(after);
  mBounds.center += after - before;
}

void UIDragObject::Release() {
  if (EventReceiver) EventReceiver->SendMessage(DargEndCall);
  LuaMessage::Send(MsgReceiver, get_gameObject(), this, MsgName);
  if (restrictWithinPanel && Clipped() && dragEffect == DragEffect::MomentumAndSpring && target) {
    mPanel->ConstrainTargetToBounds(*target, mBounds, false);
  }
}

void UIDragObject::OnScroll(float delta) {
  if (!get_isActiveAndEnabled()) return;
  // A change of direction starts afresh: with 3 gathered, a delta of -1 and a factor of 2 give -2,
  // not 1.
  if ((mScroll > 0) != (delta > 0) && mScroll != 0) mScroll = 0;
  mScroll += delta * scrollWheelFactor;
}

void UIDragObject::StopScroll() {
  mStopScroll = true;
  if (!mPressed) return;
  // Clearing mPressed here means the later finger-up skips Release, so no end messages go out for
  // a stopped drag.
  mPressed = false;
  mMomentum = Vector3();
  mScroll = 0;
}

// The real delta is refreshed even while held, because OnDrag scales its momentum by it.
void UIDragObject::LateUpdate() {
  mRealDelta = UpdateRealTimeDelta();
  if (!target) return;
  if (mPressed) {
    StopSpring(*target);
    mScroll = 0;
    return;
  }
  Coast(mRealDelta);
}

void UIDragObject::Coast(float delta) {
  mMomentum += scale * (mScroll * kScrollToMomentum);
  mScroll = VEXAMath::SpringLerp(mScroll, 0, kScrollSpring, delta);
  // The flag holds until the next Press, so wheel input is also discarded until then.
  if (mStopScroll) {
    mMomentum = Vector3();
    mScroll = 0;
    return;
  }
  // Written as a negated test so that a NaN magnitude counts as still. Without a panel the target
  // does not run on at all.
  if (!(mMomentum.get_magnitude() > kStill) || !mPanel) {
    mScroll = 0;
    return;
  }
  MoveBy(VEXAMath::SpringDampen(mMomentum, kMomentumDamping, delta));
  if (!restrictWithinPanel || !Clipped()) return;
  mBounds = VEXAMath::CalculateRelativeWidgetBounds(*mPanel->get_transform(), *target, false,
                                                    !IgnoreTexture);
  const Vector4 clip = mPanel->get_clipRange();
  bool constrained = false;
  // The top edge is the centre plus half the height: a clip centre of 0 and height of 400 give
  // 200. Content 300 high that reaches only 150 is therefore taken to the top.
  if (backTop && mBounds.get_size().y < clip.w && mBounds.get_max().y < clip.y + clip.w / 2) {
    constrained = mPanel->ConstrainTargetToBounds1Top(*target, mBounds, false);
  } else {
    constrained = mPanel->ConstrainTargetToBounds(*target, mBounds, dragEffect == DragEffect::None);
  }
  if (!constrained) StopSpring(*target);
}

}  // namespace client
