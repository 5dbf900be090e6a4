#pragma once

#include <cstdint>
#include <optional>

#include "base/types/type_info.h"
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

  /// Scripts have no character values: a character comes as a text of one character, or as its
  /// code point. None for anything else.
  static std::optional<char32_t> ToLuaWrapperChar(LuaState lua, int index);

  /// A list of texts, 32-bit integers or floats from a table's elements 1 to n, for a parameter
  /// whose elements have that shape. Null for another value, or a list of anything else.
  static Any ToLuaWrapperList(LuaState lua, const base::Shape& element, int index);
};

}  // namespace client
