#pragma once

#include <cstdint>
#include <string>

#include "base/types/annotations.h"
#include "network/lockstep/commands.h"
#include "network/lockstep/defines.h"
#include "network/lockstep/shared_array.h"

// Who takes part in a battle, and how it begins. Copies share their arrays, as with the commands.

namespace client::LockStepSever {

struct SK_VALUE StructString {
  std::string Str;
};

struct SK_VALUE StructPosition {
  std::int64_t player_id = 0;
  float x = 0;
  float y = 0;
};

struct SK_VALUE StructPlayerState {
  int state = 0;
  float x = 0;
  float y = 0;
};

struct SK_VALUE StructConnectPlayerInfo {
  int camp = 0;
  int campCount = 0;
  std::int64_t player_id = 0;
};

struct SK_VALUE StructPlayerInfo {
  int randomSeed = 0;
  std::int64_t player_id = 0;
  int camp_id = 0;
  int role_id = 0;
  float x = 0;
  float y = 0;
  StructString player_name;
};

struct SK_VALUE StructGameBegin {
  std::int16_t msg_id = 0;
  std::int64_t player_id = 0;
  int player_number = 0;
  StructStepServer stepSever;
  StructPosition player_pos;

  StructGameBegin() = default;
  StructGameBegin(std::int16_t msg, std::int64_t playerid)
      : msg_id(msg), player_id(playerid), player_number(GlobalValue::v) {}
};

/// The local player, and everyone in the battle by player slot.
struct SK_VALUE StructMainPlayer {
  int player_number = 0;
  StructPlayerInfo main_player_info;
  SharedArray<std::int64_t> player_id;
  SharedArray<int> camp_id;
  SharedArray<int> role_id;
  SharedArray<StructString> player_name;

  StructMainPlayer() = default;

  /// Empty slots. The id is not kept.
  explicit StructMainPlayer(std::int64_t /*playerID*/)
      : player_id(GlobalValue::v),
        camp_id(GlobalValue::v),
        role_id(GlobalValue::v),
        player_name(GlobalValue::v) {}

  /// These throw for an index that is no slot's.
  int GetCampID(int i) const { return camp_id[i]; }
  std::int64_t GetPlayerID(int i) const { return player_id[i]; }
  int GetRoleID(int i) const { return role_id[i]; }
  std::string GetPlayerName(int i) const { return player_name[i].Str; }
};

}  // namespace client::LockStepSever
