#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library of the battle camera's two conversions, each of a vector to a Vector3:
///
///   WorldToScreenPos(pos)     where a scene position shows in the interface's space
///   WorldToScreenPosWTP(pos)  the same in pixels
///
/// `pos` is a Vector2 or Vector3, of which x and y count. Another argument, or no battle camera,
/// is a script error.
class LuaCamCtr {
 public:
  static void RegisterToLua(LuaState lua);

  static inline LuaState lua_{nullptr};  ///< The state it was published in.
};

}  // namespace client
