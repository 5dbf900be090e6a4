/*
 * Collects input messages as lock-step commands between two hand-overs, then passes them in order
 * to one script method. DoMsg fills the fixed-size buffer and PushDataToLua empties it, so
 * whatever happens in between is limited by its free slots. The script object and its looked-up
 * method form a pair that changes together. A stop that was refused is remembered outside the
 * buffer and takes the first slot after the next emptying.
 */
#include "battle/input/input_control.h"

#include <array>
#include <span>

#include "base/log.h"

namespace client {

using LockStepSever::ActionDefine;
using LockStepSever::CommandArg;
using LockStepSever::StructPlayerCommand;

namespace {

constexpr CommandArg kStop = {.command_id = ActionDefine::ActionStop};

}  // namespace

// The cached method belongs to the previous object, so it is dropped here and looked up again at
// the next hand-over. Keeping it would call the old object's function with the new object.
void InputControl::set_ObjRef(int reference) {
  ObjRef.SetIndex(reference);
  mAddCommandFuncRef.Reset();
}

void InputControl::Attach(LuaRef script_object) {
  ObjRef = std::move(script_object);
  mAddCommandFuncRef.Reset();
}

// The owed stop goes together with the buffer; otherwise a stop from before the switch would turn
// up in a later hand-over.
void InputControl::SetEnable(bool isEnable) {
  mEnable = isEnable;
  owes_stop_ = false;
  command_.Clear();
}

void InputControl::DoMsg(const InputData& data) {
  const int id = data.msg_id_;
  if (id < 0 || id > ActionDefine::ActionSkill) {
    return base::LogError("{}:this msg id can NOT handle in Host", id);
  }

  // The id and the class must agree: a move id on a message that is not a MoveData adds nothing
  // and logs nothing.
  const auto* const move = dynamic_cast<const MoveData*>(&data);
  const auto* const skill = dynamic_cast<const SkillData*>(&data);
  if (id == ActionDefine::ActionStop) {
    // Assigning the result also settles an older debt once a stop fits. A later move cancels the
    // debt, since the hero is meant to run again.
    owes_stop_ = !command_.AddCommand(kStop);
  } else if (id == ActionDefine::ActionMove && move) {
    owes_stop_ = false;
    command_.AddCommand({.command_id = id, .v0 = move->direction_.x, .v1 = move->direction_.y});
  } else if (id == ActionDefine::ActionSkill && skill) {
    AddSkill(*skill);
  }
}

void InputControl::AddSkill(const SkillData& skill) {
  // The first cast wins. If skill 7 is cast at target 1 and then at target 2 before the hand-over,
  // only target 1 reaches the script.
  for (int i = 0; i < command_.command_number; ++i) {
    const CommandArg earlier = command_.GetCommand(i);
    if (earlier.command_id == ActionDefine::ActionSkill && earlier.n_arg0 == skill.id_) return;
  }
  command_.AddCommand({.command_id = ActionDefine::ActionSkill,
                       .n_arg0 = skill.id_,
                       .v0 = skill.direction_.x,
                       .v1 = skill.direction_.y,
                       .v2 = skill.position_.x,
                       .v3 = skill.position_.y,
                       .targetIndex = skill.targetIndex_});
}

void InputControl::PushDataToLua() {
  // The script may call back into this source, so the buffer is emptied before it runs.
  const int count = command_.command_number;
  if (count == 0) return;
  std::array<CommandArg, StructPlayerCommand::kSlots> commands;
  for (int i = 0; i < count; ++i) commands[i] = command_.GetCommand(i);
  command_.Clear();
  // With all five slots taken, a refused stop is not among the copied commands. It enters the
  // emptied buffer here and is the first command of the following hand-over, ahead of newer input.
  if (std::exchange(owes_stop_, false)) command_.AddCommand(kStop);

  if (!mAddCommandFuncRef) mAddCommandFuncRef = ObjRef.Get("AddCommandFromJoystick");
  if (ObjRef && !mAddCommandFuncRef) {
    return base::LogError("The input object has no method AddCommandFromJoystick");
  }
  for (const CommandArg& command : std::span(commands).first(count)) {
    mAddCommandFuncRef.Call(ObjRef, command.command_id, command.v0, command.v1, command.v2,
                            command.v3, command.n_arg0, command.targetIndex);
  }
}

}  // namespace client
