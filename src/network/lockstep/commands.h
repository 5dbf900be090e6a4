#pragma once

#include <cstdint>

#include "base/types/annotations.h"
#include "network/lockstep/shared_array.h"

// The commands that players exchange for each logic frame. These are values, but a copy shares the
// arrays of its original. One that is merely zeroed has no arrays, and throws when they are needed.

namespace client::LockStepSever {

struct SK_VALUE CommandArg {
  int command_id = 0;  ///< From ActionDefine; -1 in a slot that was cleared.
  int n_arg0 = 0;
  int n_arg1 = 0;
  float v0 = 0;
  float v1 = 0;
  float v2 = 0;
  float v3 = 0;
  int targetIndex = 0;
};

/// One player's commands for one hand-over.
struct SK_VALUE StructPlayerCommand {
  int command_number = 0;
  SharedArray<CommandArg> args;

  StructPlayerCommand() = default;

  /// Five empty slots. The frame is not kept.
  explicit StructPlayerCommand(int frame);

  /// False when it is full.
  bool AddCommand(const CommandArg& arg);
  bool IsCommandFull() const { return command_number >= kSlots; }

  /// Marks every slot as empty; their arguments stay.
  void Clear();

  /// An index that is no slot's is logged, and gives a zeroed command.
  CommandArg GetCommand(int index) const;

  SK_HOST_SECTION;
  static constexpr int kSlots = 5;
};

/// One player's hand-overs within a server step.
struct SK_VALUE StructCommandFrames {
  std::uint8_t number = 0;
  SharedArray<StructPlayerCommand> commands{kSlots};

  /// False when it is full.
  bool AddCommand(const StructPlayerCommand& command);

  SK_HOST_SECTION;
  static constexpr int kSlots = 12;
};

/// All players' commands for one server step, by player slot.
struct SK_VALUE StructStepServer {
  int frame_count = 0;
  int player_number = 0;
  SharedArray<std::int64_t> player_id;
  SharedArray<StructCommandFrames> commands;

  StructStepServer() = default;
  explicit StructStepServer(int frame);

  /// Gives the slot to the player and adds the command to it. False when the slot is full.
  bool Fill(int idx, std::int64_t playerid, const StructPlayerCommand& command);
};

}  // namespace client::LockStepSever
