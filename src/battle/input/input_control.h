#pragma once

#include "battle/input/input_data.h"
#include "network/lockstep/commands.h"
#include "script-host/vm/lua_ref.h"

namespace client {

class AvatarControl;

/// The base of the input sources. It gathers a player's commands, five at most, and hands them to
/// a script object:
///
///   object:AddCommandFromJoystick(command_id, v0, v1, v2, v3, skill_id, target_index)
class InputControl : public HostObject {
 public:
  Ref<AvatarControl> AvCtr;  ///< For the scripts.

  /// The script object's place in the registry, or -1.
  int get_ObjRef() const { return ObjRef.index(); }
  void set_ObjRef(int reference);

  /// Also discards the commands gathered so far, whichever the value.
  void SetEnable(bool isEnable);

  /// Adds the message's command. A second cast of one skill is dropped, and so is whatever does not
  /// fit; but a stop that does not fit opens the next hand-over, or the hero would run on.
  void DoMsg(const InputData& data);

  /// The hand-over. Without a script object the commands are discarded.
  void PushDataToLua();

  SK_HOST_SECTION;

  void Attach(LuaRef script_object);

 protected:
  bool is_enabled() const { return mEnable; }
  const LuaRef& script_object() const { return ObjRef; }

 private:
  void AddSkill(const SkillData& skill);

  LockStepSever::StructPlayerCommand command_{0};
  LuaRef mAddCommandFuncRef;  // Looked up once.
  LuaRef ObjRef;
  bool mEnable = true;
  bool owes_stop_ = false;
};

}  // namespace client
