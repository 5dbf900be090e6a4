/*
 * Three indicators that do not aim by the stick: two show a range and cast at the hero, and the
 * third is a timing game. In the game, Update moves the point and counts turns,
 * SetSkillTriggerTimes scores a press against the current turn time, and the totals go out in one
 * event when the turns are over.
 */
#include "battle/aiming/range_tips.h"

#include <cmath>
#include <numbers>

#include "animation/render-helpers/circle_render.h"
#include "battle/joystick/skill_btn.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/sprites2d/collection_sprite.h"

namespace client {

using namespace OrvanEngine;

void CircleSkillTip::SetUp(const std::vector<float>& param, ETowardDirection) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  // Only the ring is shown, so the front sprite is switched off.
  if (FrontSpr) FrontSpr->get_gameObject()->SetActive(false);
  SetRange(param[0]);
  mRadius = param[0];
}

void CircleSkillTip::UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2) {
  if (BackSpr) BackSpr->get_transform()->set_position(playerVisualPos);
  if (FrontSpr) FrontSpr->get_transform()->set_position(playerVisualPos);
  SkillCastPos = playerCorePos;
}

void RectSkillTip::SetUp(const std::vector<float>& param, ETowardDirection) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  if (BackSpr) BackSpr->set_scale({param[0], param[1], 0});
  offsetX = param[2];
  offsetY = param[3];
}

void RectSkillTip::UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2) {
  if (BackSpr)
    BackSpr->get_transform()->set_position(playerVisualPos + Vector3(offsetX, offsetY, 0));
  SkillCastPos = playerCorePos;
}

void CirclePointTriggerFilter::SetUp(const std::vector<float>& param, ETowardDirection) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  constexpr float kTenths = 10;
  loopNum = param[0];
  // Times arrive in tenths of a second: 15 becomes 1.5.
  loopTime = param[1] / kTenths;
  startPointTime = param[2] / kTenths;
  endPointTime = param[3] / kTenths;
  firstSkillId = static_cast<int>(param[4]);
  secondSkillId = static_cast<int>(param[5]);
  effectPointRadius = param[6];
  firstSkillTriggerTime = firstSkillUnTriggerTime = 0;
  secondSkillTriggerTime = secondSkillUnTriggerTime = 0;
  curTime = allTime = 0;
}

void CirclePointTriggerFilter::OnEnable() {
  curTime = allTime = 0;
  firstSkillTriggerTime = firstSkillUnTriggerTime = 0;
  secondSkillTriggerTime = secondSkillUnTriggerTime = 0;
  turnNum = 0;
  // kNoTurn differs from turn 0, so that a press in the first turn is not taken for a repeat.
  preTurnNum = kNoTurn;
}

void CirclePointTriggerFilter::UpdateInfo(Vector3 playerVisualPos, Vector2, Vector2) {
  get_transform()->set_position(playerVisualPos);
}

Vector3 CirclePointTriggerFilter::GetTriggerEffectPos(float time) {
  // Starts at 90 degrees and falls, hence clockwise: with a loopTime of 4, time 0 is the top and
  // time 1 is 0 degrees, the right.
  const double phi = (90 - time / loopTime * 360) * std::numbers::pi / 180;
  const Vector3 at(static_cast<float>(std::cos(phi)) * effectPointRadius,
                   static_cast<float>(std::sin(phi)) * effectPointRadius, 0);
  if (effectPos) {
    effectPos->get_transform()->set_localPosition(at);
    const Vector3 world = effectPos->get_transform()->get_position();
    // The world position is kept for the event of the next press, while the return value is the
    // offset from the centre.
    triggerEffectPosX = world.x;
    triggerEffectPosY = world.y;
  }
  return at;
}

void CirclePointTriggerFilter::Update() {
  const float seconds = Time::get_deltaTime();
  allTime += seconds;
  if (allTime <= delayTime) return;
  if (curTime <= loopTime) GetTriggerEffectPos(curTime);
  curTime += seconds;
  if (curTime > loopTime) {
    // The overshoot is dropped, so each turn begins exactly at the top.
    curTime = 0;
    ++turnNum;
  }
  // allTime includes the delay, so it is added here: 3 turns of 2 seconds after a delay of 1 end
  // at 7.
  isSkillEnd = allTime >= loopTime * loopNum + delayTime;
  if (isSkillEnd && SkillCirclePointTriggerCast && ownerBtn) {
    SkillCirclePointTriggerCast(ownerBtn->SkillID, firstSkillTriggerTime, firstSkillUnTriggerTime,
                                secondSkillTriggerTime, secondSkillUnTriggerTime);
    get_gameObject()->SetActive(false);
  }
}

void CirclePointTriggerFilter::SetSkillTriggerTimes(int skillId) {
  // One press per turn. The turn is marked as used before the id is looked at, so an id that
  // matches neither sub-skill spends it too.
  if (turnNum == preTurnNum || isSkillEnd) return;
  preTurnNum = turnNum;
  const int index = skillId == firstSkillId ? 1 : skillId == secondSkillId ? 2 : 0;
  if (index == 0) return;
  // Both ends of the window count as hits.
  const bool hit = startPointTime <= curTime && curTime <= endPointTime;
  int& counter = index == 1 ? (hit ? firstSkillTriggerTime : firstSkillUnTriggerTime)
                            : (hit ? secondSkillTriggerTime : secondSkillUnTriggerTime);
  ++counter;
  // The first sub-skill's id goes out for either press; `index` tells them apart.
  ChildrenSkillTriggerCast(firstSkillId, index, hit, triggerEffectPosX, triggerEffectPosY);
}

}  // namespace client
