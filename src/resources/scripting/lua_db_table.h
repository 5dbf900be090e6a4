#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library that fills the global table "WDB_<name>" with a data table's column numbers.
class LuaDBTable {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
