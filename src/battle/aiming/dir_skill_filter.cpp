/*
 * Aims an arrow by the stick, cut to a cone about the facing that SetUp stores. UpdateInfo places,
 * grows and turns the arrow and resets the feed clock, while Update runs that clock and the hide
 * delay, and deactivates the object when either runs out.
 */
#include "battle/aiming/dir_skill_filter.h"

#include "battle/aiming/aim_angles.h"
#include "network/battle/game_control.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/sprites2d/collection_sprite.h"

namespace client {

using namespace OrvanEngine;

void DirSkillFilter::SetUp(const std::vector<float>& param, ETowardDirection dir) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  // The sprite lies along x, so the length goes to x and the width to y.
  if (FrontSpr) FrontSpr->scale = {param[1], param[0], 0};
  SetRange(param[1]);
  mDir = dir == ETowardDirection::E_LEFT ? Vector2::get_left() : Vector2::get_right();
  mLimiteAngel = param[2] / 2;
  mMaxAngleDir = aim::Rotated(mDir, mLimiteAngel);
  // A full angle of 100 gives edges 50 degrees either way. Facing left, the maximum edge is the
  // lower one, as counter-clockwise from -x leads down.
  mMinAngleDir = aim::Rotated(mDir, -mLimiteAngel);
  mOffsetX = param[3];
  mOffsetY = param[4];
  mUpdateInfoDur = 0;
  mDelayCount = -1;
  mNowDelayCount = 0;
  mHoldSpeed = mHoldMaxValue = 0;
}

void DirSkillFilter::SetHoldInfo(float holdSpeed, float holdMaxValue) {
  mHoldSpeed = holdSpeed;
  mHoldMaxValue = holdMaxValue;
}

void DirSkillFilter::UpdateInfo(Vector3 playerVisualPos, Vector2, Vector2 joyRaletivePos) {
  mUpdateInfoDur = 0;
  // A resting stick counts as up, which the cone then cuts to its upper edge if half of it is
  // under 90 degrees.
  Vector2 d = aim::IsAtRest(joyRaletivePos) ? Vector2(joyRaletivePos.x, 1) : joyRaletivePos;
  if (mHoldSpeed > 0 && FrontSpr) {
    FrontSpr->scale.x += mHoldSpeed * GameControl::OneFrame;
    if (FrontSpr->scale.x > mHoldMaxValue) {
      FrontSpr->scale.x = mHoldMaxValue;
      // At the cap the speed drops to 0, which ends the growth until SetHoldInfo is called again.
      mHoldSpeed = 0;
    }
  }
  get_transform()->set_position({playerVisualPos.x + mOffsetX, playerVisualPos.y + mOffsetY, 0});
  if (aim::Angle(mDir, d) > mLimiteAngel) {
    const bool right = mDir.x > 0;
    const bool upper = d.y > 0;
    // Picks the edge on the stick's side: right and up, or left and down, is the maximum edge. A
    // stick straight back has y 0 and takes the lower one.
    d = right == upper ? mMaxAngleDir : mMinAngleDir;
  }
  TurnFront(aim::PolarAngle(d, mDir));
  SkillCastDir = d;
}

void DirSkillFilter::HideSkillFilter(float delaytime) {
  if (delaytime == 0) get_gameObject()->SetActive(false);
  mDelayCount = delaytime;
}

void DirSkillFilter::Update() {
  const float delta = Time::get_deltaTime();
  if (mDelayCount > 0) {
    mNowDelayCount += delta;
    if (mNowDelayCount > mDelayCount) {
      get_gameObject()->SetActive(false);
      return;
    }
  }
  mUpdateInfoDur += delta;
  if (mUpdateInfoDur > mForceHideTime) get_gameObject()->SetActive(false);
}

}  // namespace client
