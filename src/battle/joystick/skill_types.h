#pragma once

namespace client {

/// When a skill button casts.
enum class PressType { PressCast, UnpressCast };

/// Which aiming indicator a skill button shows. The numbers are the scripts' and the tables'.
enum class SkillRangeType {
  NoTarget,
  FanSkillFilter,
  ArrowSkillFilter,
  CircleSkillFilter,
  SegmentSkillFilter,
  DirSkillFilter,
  CircleSkillTip,
  RectSkillTip,
  FanDirSkillFilter,
  HeroIconSkillFiltr,
  DirBulletFilter,
  CirclePointTriggerFilter,
  FanDirNoSelectFilter,
  MoLiHongFilter,
};

}  // namespace client
