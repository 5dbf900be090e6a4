#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library that makes the host objects of a battle, each for one script table:
///
///   GetAvatarCtr(unit)       the avatar in unit.Avatar_Control, or else a new one, which is listed
///                            for the per-frame step but not stored in the table
///   GetJoystickInput(input)  a new touch source that hands its commands to the table
///   GetKeyboardInput(input)  a new keyboard source that does the same
class LuaAvatarFactory {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
