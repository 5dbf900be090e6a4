#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library of odd jobs.
class LuaUtil {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
