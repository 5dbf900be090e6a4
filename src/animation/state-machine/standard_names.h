/*
 * Hashes event and state names at compile time, so that code can compare and switch on integers
 * instead of strings. Events appear both as enumerators, for typed use, and as plain int
 * constants, for code that holds a raw hash; states appear as ints alone. Nothing here runs or
 * keeps state: the quoted text is the link to other users of a name, who get the same number by
 * putting the same text through NameHash.
 */
#pragma once

#include "animation/state-machine/name_hash.h"
#include "base/types/annotations.h"

// The names that all units' machines share, as hashes.

namespace client {

/// The events that AnimationCallback handles.
enum class EventEnum {
  // Each value is the hash itself, so an int hash turns into an EventEnum with a static_cast and
  // needs no lookup table. Two names with equal hashes would still compile here, but a switch that
  // lists both would not.
  E_PlayEffect = NameHash("PlayEffect"),
  E_PlayAudio = NameHash("PlayAudio"),
  E_EmissionBullet = NameHash("EmissionBullet"),
  E_ChangeMaterial = NameHash("ChangeMaterial"),
  E_StopEffect = NameHash("StopEffect"),
  E_ScreenShake = NameHash("ScreenShake"),
  E_ChangeForm = NameHash("ChangeForm"),
  E_SetFollowMoveDir = NameHash("SetFollowMoveDir"),
  E_CallLuaFunc = NameHash("CallLuaFunc"),
};

// Plain ints, which compare with an int hash without a cast. SetFollowMoveDir and CallLuaFunc are
// in EventEnum only.
class SK_STATIC EventHash {
 public:
  static constexpr int PlayEffect = NameHash("PlayEffect");
  static constexpr int PlayAudio = NameHash("PlayAudio");
  static constexpr int EmissionBullet = NameHash("EmissionBullet");
  static constexpr int ChangeMaterial = NameHash("ChangeMaterial");
  static constexpr int StopEffect = NameHash("StopEffect");
  static constexpr int ScreenShake = NameHash("ScreenShake");
  static constexpr int ChangeForm = NameHash("ChangeForm");
};

// The quoted text, not the constant's name, decides the value; the two differ for LayUp and
// SwapWeapon.
class SK_STATIC EStateHash {
 public:
  static constexpr int Stand = NameHash("Stand");
  static constexpr int Ready = NameHash("Ready");
  static constexpr int Free = NameHash("Free");
  static constexpr int FightRun = NameHash("FightRun");
  static constexpr int Walk = NameHash("Walk");
  static constexpr int BackRun = NameHash("BackRun");
  static constexpr int Rush = NameHash("Rush");
  static constexpr int Attack01 = NameHash("Attack01");
  static constexpr int Attack02 = NameHash("Attack02");
  static constexpr int Attack03 = NameHash("Attack03");
  static constexpr int Attack04 = NameHash("Attack04");
  static constexpr int Skill = NameHash("Skill");
  static constexpr int Flash = NameHash("Flash");
  static constexpr int ReadyWound = NameHash("ReadyWound");
  static constexpr int Wound = NameHash("Wound");
  static constexpr int DropReady = NameHash("DropReady");
  static constexpr int Drop = NameHash("Drop");
  static constexpr int DropAttack = NameHash("DropAttack");
  static constexpr int DropDown = NameHash("DropDown");
  static constexpr int DownLoop = NameHash("DownLoop");
  static constexpr int LayAttack = NameHash("LayAttack");
  static constexpr int LayUp = NameHash("Layup");
  static constexpr int AirFly = NameHash("AirFly");
  static constexpr int AirDown = NameHash("AirDown");
  static constexpr int Grap = NameHash("Grap");
  static constexpr int GrapAttack = NameHash("GrapAttack");
  static constexpr int Interim = NameHash("Interim");
  static constexpr int Win = NameHash("Win");
  static constexpr int Stun = NameHash("Stun");
  static constexpr int Fear = NameHash("Fear");
  static constexpr int Dying = NameHash("Dying");
  static constexpr int Dead = NameHash("Dead");
  static constexpr int Fracturing = NameHash("Fracturing");
  static constexpr int Recycle = NameHash("Recycle");
  static constexpr int SwapWeapon = NameHash("SwitchWeapon");
};

}  // namespace client
