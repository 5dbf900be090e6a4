#pragma once

#include "battle/aiming/base_skill_filter.h"

namespace client {

/// An arrow from the hero, held within a cone about its facing. Parameters: width, length, the
/// cone's full angle in degrees, and an x and y offset from the hero. It reports `SkillCastDir`.
///
/// Hidden with a delay, it goes that much later; and it goes by itself when it has not been fed
/// for `mForceHideTime` seconds.
class DirSkillFilter final : public BaseSkillFilter {
 public:
  static constexpr std::size_t kLeastParameters = 5;

  Vector2 mDir{-1, 0};  ///< The facing: (1, 0) or (-1, 0).
  Vector2 mMaxAngleDir;
  Vector2 mMinAngleDir;
  float mLimiteAngel = 50;  ///< Half the cone, in degrees.
  float mOffsetX = 0;
  float mOffsetY = 0;
  float mDelayCount = -1;
  float mNowDelayCount = 0;
  float mHoldSpeed = 0;
  float mHoldMaxValue = 0;
  float mUpdateInfoDur = 0;
  float mForceHideTime = 3;

  void SetUp(const std::vector<float>& param, ETowardDirection dir) override;
  void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2 joyRaletivePos) override;
  void HideSkillFilter(float delaytime) override;

  /// Lets the arrow grow while held, by so much per logic frame up to a length. `SetUp` clears it.
  void SetHoldInfo(float holdSpeed, float holdMaxValue);

 private:
  void Update() override;
};

}  // namespace client
