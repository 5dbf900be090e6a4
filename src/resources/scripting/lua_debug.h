#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The scripts' log. A line is the value, the position of the script that logged it, and the stack
/// text that the scripts' own global function `lua_get_debug_info` gives.
class LuaDebug {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
