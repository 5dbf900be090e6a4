#pragma once

// The aiming indicators that follow the held button's stick, besides DirSkillFilter. Each takes
// the least number of range parameters that it names, and logs a shorter list without change.

#include "avatars/avatar/avatar_control.h"
#include "base/event.h"
#include "battle/aiming/base_skill_filter.h"

namespace OrvanEngine {
class Camera;
}

namespace client {

/// A ground target: an aim circle that the stick moves within the range. Parameters: range, the
/// aim circle's radius, and optionally a bullet id and the width of a line from that bullet,
/// and at index 7 a 1 to let the scene camera follow the aim (which later skills keep).
class CircleSkillFilter final : public BaseSkillFilter {
 public:
  using OnCircleSkillSelectBullet = Delegate<void(float, int, float, float)>;
  static constexpr std::size_t kLeastParameters = 2;

  float mRadius = 0;
  Handle<OrvanEngine::Camera> m_Camera;
  Handle<OrvanEngine::CollectionSprite> lineTip;
  int mBulletId = 0;
  float mLineWidth = 0;
  Ref<AvatarControl> bulletAvatar;
  Vector3 strDir{1, 0, 0};
  Event<float, int, float, float> CircleSkillSelectBullet;  ///< (radius, bulletId, x, y)

  void SetUp(const std::vector<float>& param, ETowardDirection dir) override;
  void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2 joyRaletivePos) override;
  void SetBulletAvatar(Ref<AvatarControl> avatar) { bulletAvatar = std::move(avatar); }

 private:
  void DrawLine();
};

/// A segment that the stick moves within the range. Parameters: length, width, range, and a
/// non-zero fourth to move it up by half its width.
class SegmentSkillFilter final : public BaseSkillFilter {
 public:
  static constexpr std::size_t kLeastParameters = 5;

  float mRadius = 0;
  Vector3 offsetFromConfig;

  void SetUp(const std::vector<float>& param, ETowardDirection dir) override;
  void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2 joyRaletivePos) override;
};

/// A fan about the hero, turned by the stick. Parameter: its radius.
class FanDirNoSelectFilter final : public BaseSkillFilter {
 public:
  static constexpr std::size_t kLeastParameters = 5;

  float mRadius = 0;

  void SetUp(const std::vector<float>& param, ETowardDirection dir) override;
  void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2 joyRaletivePos) override;
};

/// A fan about the hero that reports each turn of the stick, unless the scripts' `Client` says
/// that portraits are tapped to pick targets (`CanClickIconSelectTarget`). Parameter: radius.
class FanDirSkillFilter final : public BaseSkillFilter {
 public:
  using OnSkillTipDirMove = Delegate<void(float, float, float, float, float)>;
  static constexpr std::size_t kLeastParameters = 5;

  float mRadius = 0;
  Event<float, float, float, float, float> SkillTipDirMove;  ///< (radius, x, y, dirX, dirY)
  float mAngleTolerance = 1;                                 ///< Degrees.
  float lastAngle = 0;
  Vector3 lastVisualPos;
  bool mIsFanSelect = true;

  void SetUp(const std::vector<float>& param, ETowardDirection dir) override;
  void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2 joyRaletivePos) override;
};

/// An arrow from the hero with a mark on a bullet and a line to it; it reports each turn.
/// Parameters: length, bullet id, and the mark's radius.
class BulletDirFilter final : public BaseSkillFilter {
 public:
  using OnSkillTipDirMove = Delegate<void(float, int, float, float)>;
  static constexpr std::size_t kLeastParameters = 3;

  Event<float, int, float, float> SkillTipDirMove;  ///< (radius, bulletId, dirX, dirY)
  Handle<OrvanEngine::CollectionSprite> lineTip;
  Handle<OrvanEngine::CollectionSprite> selectTip;
  Vector2 mDir{-1, 0};
  float lastAngle = 0;
  Vector3 lastVisualPos;
  float mAngleTolerance = 1;
  Ref<AvatarControl> bulletAvatar;
  float mDelayCount = -1;
  float mNowDelayCount = 0;
  int mBulletId = 0;
  float mRadius = 0;
  Vector3 strDir{1, 0, 0};
  float mUpdateInfoDur = 0;
  float mForceHideTime = 3;

  void SetUp(const std::vector<float>& param, ETowardDirection dir) override;
  void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2 joyRaletivePos) override;
  void HideSkillFilter(float delaytime) override;
  void SetBulletAvatar(Ref<AvatarControl> avatar) { bulletAvatar = std::move(avatar); }

 private:
  void Update() override;
};

/// One hero's arrow: turned by the stick from the left, 30 degrees further on a diagonal.
/// Parameters: length and width.
class MoLiHongFilter final : public BaseSkillFilter {
 public:
  static constexpr std::size_t kLeastParameters = 2;
  static constexpr float kDiagonalTurn = 30;

  Vector2 mDir{-1, 0};
  float mOffsetX = 0;
  float mOffsetY = 0;

  void SetUp(const std::vector<float>& param, ETowardDirection dir) override;
  void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2 joyRaletivePos) override;
};

}  // namespace client
