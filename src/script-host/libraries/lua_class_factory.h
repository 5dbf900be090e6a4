#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library that makes host objects by the name of their class. An unknown name, and
/// arguments that no constructor takes, are script errors.
class LuaClassFactory {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
