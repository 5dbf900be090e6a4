#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library of 64-bit integers, which script numbers cannot hold. Each function takes and
/// gives its own one of the two kinds, ids and longs.
class LuaLong {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
