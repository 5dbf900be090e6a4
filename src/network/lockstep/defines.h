#pragma once

#include "base/types/annotations.h"

// The constants that the scripts' battle logic and the host share.

namespace client::LockStepSever {

class SK_STATIC GlobalValue {
 public:
  static constexpr int v = 12;  ///< The player slots of a battle.
};

/// The values of CommandArg::command_id.
class SK_STATIC ActionDefine {
 public:
  static constexpr int ActionMove = 0;
  static constexpr int MoveTo = 1;
  static constexpr int ActionStop = 2;
  static constexpr int ActionJump = 3;
  static constexpr int ActionSetDirection = 4;
  static constexpr int ActionFlot = 5;
  static constexpr int ActionFlotStop = 6;
  static constexpr int ActionForceMove = 7;
  static constexpr int ActionStopWhenFloating = 8;
  static constexpr int ActionMoveControl = ActionStopWhenFloating;
  static constexpr int ActionSkill = 9;
};

/// Has no constants, but scripts may name it.
class SK_STATIC PlayerActionDefine {};

/// The physics layers of battle objects.
class SK_STATIC CollisionDefine {
 public:
  // Layer numbers.
  static constexpr int FightObj = 8;
  static constexpr int Scene = 10;
  static constexpr int PlayerAvatar = 11;
  static constexpr int Wall = 13;
  static constexpr int FloatObj = 14;

  // Their bits.
  static constexpr int FightObjectLayer = 1 << FightObj;
  static constexpr int BulletLayer = 1 << 9;
  static constexpr int SceneLayer = 1 << Scene;
  static constexpr int PlayerAvatarLayer = 1 << PlayerAvatar;
  static constexpr int WallLayer = 1 << Wall;
  static constexpr int FloatObjLayer = 1 << FloatObj;

  // What each kind of query hits.
  static constexpr int FightObjectMask = SceneLayer | WallLayer | FloatObjLayer;
  static constexpr int BulletMask = FightObjectMask | FightObjectLayer | PlayerAvatarLayer;
  static constexpr int ThroughBulletMask = BulletMask & ~FloatObjLayer;
  static constexpr int SkillFilterMask = FightObjectLayer | PlayerAvatarLayer;
  static constexpr int FloatStateMask = SceneLayer | WallLayer;
};

}  // namespace client::LockStepSever
