/*
 * Collects commands in fixed numbers of slots, filled in order until full; a player's commands
 * nest in hand-overs, and these in a server step.
 */
#include "network/lockstep/commands.h"

#include "base/log.h"
#include "network/lockstep/defines.h"

namespace client::LockStepSever {

StructPlayerCommand::StructPlayerCommand(int /*frame*/) : args(kSlots) {}

bool StructPlayerCommand::AddCommand(const CommandArg& arg) {
  if (IsCommandFull()) return false;
  args[command_number] = arg;
  ++command_number;
  return true;
}

void StructPlayerCommand::Clear() {
  command_number = 0;
  for (CommandArg& slot : args) slot.command_id = -1;
}

CommandArg StructPlayerCommand::GetCommand(int index) const {
  // Checked against the slots, not command_number, so an unfilled slot is returned as it stands.
  if (index >= 0 && index < kSlots) return args[index];
  base::LogMessage("index is out bounds");
  return {};
}

bool StructCommandFrames::AddCommand(const StructPlayerCommand& command) {
  if (number >= kSlots) return false;
  // The stored copy shares `args` with the caller's command, so a later Clear there marks these
  // slots too.
  commands[number] = command;
  ++number;
  return true;
}

StructStepServer::StructStepServer(int frame)
    : frame_count(frame),
      player_number(GlobalValue::v),
      player_id(GlobalValue::v),
      commands(GlobalValue::v) {}

// The player is recorded even when the command is refused.
bool StructStepServer::Fill(int idx, std::int64_t playerid, const StructPlayerCommand& command) {
  player_id[idx] = playerid;
  return commands[idx].AddCommand(command);
}

}  // namespace client::LockStepSever
