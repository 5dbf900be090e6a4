#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The bodies of the closures that the reflection binding publishes. Each finds its member by the
/// packed number in its upvalue. Unlike a generated function, one that fails logs why and returns
/// no value, and the script goes on.
class ReflectedMembers {
 public:
  /// Calls a method; self, unless it is static, is the first argument. A null result is no result.
  static int Callback(LuaState lua);

  /// Writes a field or, given no value that converts to its type, reads it.
  static int SetField(LuaState lua);

  /// Converts a script value for a parameter or a field. Null when there is no such conversion.
  static Any GetRightTypeObj(LuaState lua, const base::Shape& parameterType, int index);
};

}  // namespace client
