// An avatar's position and facing, and its step in each rendered frame.

#include "animation/avatar-animation/battle_view.h"
#include "avatars/avatar/avatar_control.h"
#include "network/battle/game_control.h"
#include "platform/engine/scene/time.h"
#include "resources/pool/obj_cache_mgr.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kListenerZ = -30;
constexpr Vector3 kTipOffset = {0, 1.3f, 0};
constexpr Vector2 BaseDirect = Vector2::get_left();  // Where an unturned tip points.
constexpr Vector2 kUnitVelocity = Vector2::get_one();

// A direction with x = 0, straight up or down, counts as left.
ETowardDirection SideOf(Vector2 direction) {
  return direction.x > 0 ? ETowardDirection::E_RIGHT : ETowardDirection::E_LEFT;
}

Vector3 AxisOf(ETowardDirection side) {
  return side == ETowardDirection::E_RIGHT ? Vector3::get_right() : Vector3::get_left();
}

/// The turn of a model that is already mirrored to the side that it flies to.
Quaternion TurnToward(Vector2 direction) {
  // Measuring from the side's own axis keeps the turn within 90 degrees. For (-1, 1) it is 45
  // degrees from left, not 135 from right, which would leave the mirrored model upside down.
  return Quaternion::FromToRotation(AxisOf(SideOf(direction)), direction);
}

// Flips x only when its sign disagrees with the side, so calling it again with the same side
// changes nothing, and the size is kept.
void Mirror(Transform& body, ETowardDirection side) {
  const Vector3 scale = body.get_localScale();
  if ((side == ETowardDirection::E_LEFT && scale.x > 0) ||
      (side == ETowardDirection::E_RIGHT && scale.x < 0)) {
    body.set_localScale({-scale.x, scale.y, scale.z});
  }
}

}  // namespace

// Only notes the goal; the model itself moves in RenderUpdate(). Without a model just
// mRealTargetPos changes. The goal takes its depth from the model, so a move in x and y leaves z
// alone.
void AvatarControl::SetPosition(float x, float y) {
  mRealTargetPos = {x, y, mRealTargetPos.z};
  if (!model()) return;
  const Vector3 position = model()->get_position();
  mNowTargetPos = Vector3(x, y, position.z);
  diff_pos_dir = *mNowTargetPos - position;
}

void AvatarControl::SetPositionImmi(float x, float y) {
  SetPosition(x, y);
  // Comes after SetPosition() because it tests the new mRealTargetPos.
  CheckView();
  if (!model()) return;
  // SetPosition() always fills mNowTargetPos when there is a model, so it can be read here without
  // a test.
  model()->set_position(*mNowTargetPos);
  // Aims the tween at the spot already reached, so an earlier slide cannot pull the model away
  // again.
  mTween = TweenFramePos::Begin(game_object, GameControl::OneFrame, *mNowTargetPos, kUnitVelocity,
                                kUnitVelocity, mTween);
}

void AvatarControl::SetPositionZ(float z) {
  mPreSettlePosZ = mRealTargetPos.z = z;
  if (!model()) return;
  const Vector3 position = model()->get_position();
  model()->set_position({position.x, position.y, z});
  if (mNowTargetPos) mNowTargetPos->z = z;  // Or a jump to it would bring the old depth back.
  // TurnBullet() skips a zero direction, so a change of depth alone turns no bullet.
  diff_pos_dir = {};
}

// Drops both the goal that no frame has picked up yet and the slide already under way.
void AvatarControl::ClearMoveToState() {
  mNowTargetPos.reset();
  StopSliding();
}

void AvatarControl::StopSliding() {
  // Switched off but kept, since TweenFramePos::Begin() is handed the old tween again.
  if (mTween) mTween->Enable = false;
}

void AvatarControl::OnForceMove(float time) {
  // Until this moment HeadFor() passes over the smooth move, even with needSmoothPos set.
  onForceMoveTime = Time::get_timeSinceLevelLoad() + time;
}

void AvatarControl::CheckView() {
  const BattleView* const view = BattleView::Current();
  // Without a battle view the avatar counts as in view.
  isView_ = !view || view->IsInView(mRealTargetPos, colliderSize * mScale);
  if (machine()) machine()->SetView(isView_);
}

void AvatarControl::RenderUpdate() {
  // Takes the goal out as it reads it, so each one is acted on once. It is used up even if there
  // is no model.
  const std::optional<Vector3> target = std::exchange(mNowTargetPos, std::nullopt);
  Transform* const body = model();
  if (!body) return;

  // The tween is set up before it is updated, so a new goal already moves the model in this frame.
  // The position for the listener and the tip is read after that, or they would trail a frame
  // behind.
  if (target) HeadFor(*target);
  if (mTween) mTween->Update();
  if (bGameObjectFollowMoveCtrDir) TurnToMoveDir(*body);
  if (audioPoint) audioPoint->transform().set_position(mRealTargetPos);
  if (mIsMainPlayer) {
    const Vector3 position = body->get_position();
    if (audioListener)
      audioListener->transform().set_position({position.x, position.y, kListenerZ});
    TurnDirTip(position);
  }
  TurnBullet();
}

void AvatarControl::HeadFor(Vector3 target) {
  // Out of view there is nothing to smooth, so the model jumps to the goal. In view it slides at
  // moveSpeed if smoothing is on and no forced move is running, and otherwise at unit velocity, or
  // stops if it is already there.
  if (!isView_) {
    model()->set_position(target);
    StopSliding();
  } else if (needSmoothPos && onForceMoveTime < Time::get_timeSinceLevelLoad()) {
    mTween = TweenFramePos::Begin(game_object, GameControl::OneFrame, target, moveSpeed,
                                  kUnitVelocity, kUnitVelocity, mTween);
  } else if (model()->get_position() != target) {
    mTween = TweenFramePos::Begin(game_object, GameControl::OneFrame, target, kUnitVelocity,
                                  kUnitVelocity, mTween);
  } else {
    StopSliding();
  }
}

void AvatarControl::OnDirChange(ETowardDirection dir) {
  if (!model()) return;
  // Mirror() reads and writes the scale, so the scale tween has to be finished first.
  FinishScaleTween();
  Mirror(*model(), dir);
  Dir = dir;
}

void AvatarControl::SetFollowMoveDir(bool follow) {
  const bool was_following = std::exchange(bGameObjectFollowMoveCtrDir, follow);
  if (!model()) return;
  if (follow) {
    mSavedRot = model()->get_rotation();
  } else if (was_following) {
    model()->set_rotation(mSavedRot);
  }
}

void AvatarControl::TurnToMoveDir(Transform& body) const {
  // Built from the saved rotation and not from the present one, so the turns do not add up from
  // frame to frame.
  body.set_rotation(mSavedRot * Quaternion::FromToRotation(MoveDir, AxisOf(Dir)));
}

void AvatarControl::SetRoateImmi(float x, float y, float z) {
  if (model()) model()->set_eulerAngles({x, y, z});
}

void AvatarControl::InitBulletDir(bool faceMoveDir, Vector2 moveDir) {
  diff_pos_dir = moveDir;
  if (!faceMoveDir) {
    // Only notes the side; the model is not mirrored here, as SetBulletFollowDir() can do.
    Dir = SideOf(moveDir);
  } else if (model()) {
    model()->set_localRotation(TurnToward(moveDir));
  }
}

void AvatarControl::SetBulletFollowDir(bool faceMoveDir, bool horizontalReverse, Vector2 moveDir) {
  diff_pos_dir = moveDir;
  if (faceMoveDir) {
    // From now on RenderUpdate() aims the bullet again in each frame, following diff_pos_dir as
    // SetPosition() changes it.
    bBulletFollowDir = true;
    TurnBullet();
  } else {
    Dir = SideOf(moveDir);
    if (horizontalReverse && model()) Mirror(*model(), Dir);
  }
}

void AvatarControl::TurnBullet() {
  if (!bBulletFollowDir || !game_object || !game_object->get_activeInHierarchy()) return;
  // A zero direction has no angle, so a bullet that stands still keeps its last turn.
  if (diff_pos_dir == Vector2()) return;
  Quaternion turn = TurnToward(diff_pos_dir);
  turn.y = model()->get_localRotation().y;
  model()->set_localRotation(turn);
  // TurnToward() counts on the model being mirrored to the side it flies to, and this makes that
  // true.
  Mirror(*model(), SideOf(diff_pos_dir));
}

void AvatarControl::SetPlayerDirTargetPos(const std::string& tipPath, float targetPosX,
                                          float targetPosY) {
  // Hides the old tip before dirTiprPlayer changes, or it would stay on screen with nothing left
  // to hide it.
  SetPlayerDirTipVisible(false);
  // Tips are kept by path and fetched only when the entry is new or its object is gone.
  if (!dirTiprPlayerDic[tipPath]) {
    const Handle<GameObject> tip = ObjCacheMgr::Instance().GetGameObject(tipPath);
    dirTiprPlayerDic[tipPath] = tip;
  }
  dirTiprPlayer = dirTiprPlayerDic[tipPath];
  SetPlayerDirTipVisible(true);
  m_targetPos = {targetPosX, targetPosY};
}

void AvatarControl::SetPlayerDirTipVisible(bool isVisible) {
  // SetActive() is called only when the state really changes.
  if (dirTiprPlayer && dirTiprPlayer->get_activeInHierarchy() != isVisible) {
    dirTiprPlayer->SetActive(isVisible);
  }
}

void AvatarControl::TurnDirTip(Vector3 position) const {
  if (!dirTiprPlayer || !dirTiprPlayer->get_activeInHierarchy()) return;
  const Vector3 tip = position + kTipOffset;
  const float angle = Vector2::Angle(m_targetPos - Vector2(tip), BaseDirect);
  dirTiprPlayer->transform().set_position(tip);
  // The angle has no sign, so a target above the tip needs a negative turn. With the avatar at (0,
  // 0) the tip is at (0, 1.3), and a target at (0, 5) gives 90 and a turn of -90, from left to up.
  dirTiprPlayer->transform().set_eulerAngles({0, 0, m_targetPos.y > tip.y ? -angle : angle});
}

}  // namespace client
