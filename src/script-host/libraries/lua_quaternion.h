#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library of rotations. Scripts cannot index its results; they only hand them back.
class LuaQuaternion {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
