#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library that instantiates templates of the pack. Most of its functions give the
/// object table of the new object's LuaBehaviour, so that a script which opens a window has its
/// script side at once. For a template that is missing they log an error and give nothing.
class LuaNTools {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
