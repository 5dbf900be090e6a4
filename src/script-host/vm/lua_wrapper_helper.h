#pragma once

#include <cstdint>

#include "script-host/vm/lua_state.h"

namespace client {

/// The reads for parameters whose type does not say which kind of script value to expect.
class LuaWrapperHelper {
 public:
  /// A boolean, a double, a 64-bit integer, a text or a host object, by the value's own type.
  /// Null for anything else.
  static Any ToLuaWrapperUnknownType(LuaState lua, int index);

  /// An id or a long. Any other userdata reads as -1, and any other value, a number too, as 0.
  static std::int64_t ToLuaWrapperLong(LuaState lua, int index);
};

}  // namespace client
