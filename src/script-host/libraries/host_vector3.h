#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library of 3D and 2D vectors. Its results are new values of their classes, which the
/// VM must have published.
class HostVector3 {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
