#pragma once

#include "base/event.h"
#include "battle/aiming/base_skill_filter.h"

namespace client {

class SkillBtn;

/// Shows the skill's range as a ring about the hero, and casts at the hero. Parameter: radius.
class CircleSkillTip final : public BaseSkillFilter {
 public:
  static constexpr std::size_t kLeastParameters = 5;
  float mRadius = 0;

  void SetUp(const std::vector<float>& param, ETowardDirection dir) override;
  void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2 joyRaletivePos) override;
};

/// Shows the skill's range as a rectangle beside the hero, and casts at the hero. Parameters:
/// width and height, and its offset.
class RectSkillTip final : public BaseSkillFilter {
 public:
  static constexpr std::size_t kLeastParameters = 4;
  float offsetX = 0;
  float offsetY = 0;

  void SetUp(const std::vector<float>& param, ETowardDirection dir) override;
  void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2 joyRaletivePos) override;
};

/// A timing game: after `delayTime`, a point circles the hero clockwise from the top, once a
/// `loopTime`, `loopNum` times; a press of either sub-skill counts once a turn, as a hit while the
/// point is in the window from `startPointTime` to `endPointTime`. Parameters: turns, the turn's
/// length, the window's start and end (all three times in tenths of a second), the two sub-skills
/// and the point's radius.
class CirclePointTriggerFilter final : public BaseSkillFilter {
 public:
  using OnSkillCirclePointTriggerCast = Delegate<void(int, int, int, int, int)>;
  using OnChildrenSkillTriggerCast = Delegate<void(int, int, bool, float, float)>;
  static constexpr std::size_t kLeastParameters = 7;
  static constexpr int kNoTurn = 100;

  /// (skillId, first hits, first misses, second hits, second misses), when the turns are over.
  Event<int, int, int, int, int> SkillCirclePointTriggerCast;
  /// (firstSkillId, 1 or 2, hit, x, y), at each counted press.
  Event<int, int, bool, float, float> ChildrenSkillTriggerCast;
  float loopNum = 0;
  float loopTime = 0;
  float startPointTime = 0;
  float endPointTime = 0;
  float curTime = 0;
  float allTime = 0;
  bool isSkillEnd = false;
  float delayTime = 1;
  float effectPointRadius = 0;
  int turnNum = 0;
  int preTurnNum = kNoTurn;
  int firstSkillId = 0;
  int secondSkillId = 0;
  int firstSkillTriggerTime = 0;
  int firstSkillUnTriggerTime = 0;
  int secondSkillTriggerTime = 0;
  int secondSkillUnTriggerTime = 0;
  Handle<SkillBtn> ownerBtn;
  float triggerEffectPosX = 0;
  float triggerEffectPosY = 0;
  Handle<OrvanEngine::GameObject> effectPos;

  void SetUp(const std::vector<float>& param, ETowardDirection dir) override;
  void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2 joyRaletivePos) override;
  void SetOwnerBtn(Handle<SkillBtn> button) { ownerBtn = button; }
  void SetSkillTriggerTimes(int skillId);
  Vector3 GetTriggerEffectPos(float time);

 protected:
  void OnEnable() override;

 private:
  void Update() override;
};

}  // namespace client
