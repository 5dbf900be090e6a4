#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library that places objects without making vectors, and finds where the interface
/// lies over a point of the world.
class LuaTransform {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
