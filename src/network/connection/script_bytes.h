#pragma once

#include "base/error.h"
#include "base/log.h"
#include "script-host/vm/lua_state.h"

namespace client {

/// A message body as scripts hand it over: a value that has an address, and a length.
struct ScriptBytes {
  bool has_address = false;
  bool fits = true;      ///< False for a length that is negative or more than there is.
  base::ByteView bytes;  ///< Valid until scripts run again; empty unless both of those hold.

  /// A length that does not fit is logged.
  static ScriptBytes Read(LuaState lua, int data_index, int length_index) {
    try {
      const std::optional<base::ByteView> bytes =
          lua.ToBytes(data_index, lua.ToInteger(length_index));
      return {.has_address = bytes.has_value(), .bytes = bytes.value_or(base::ByteView())};
    } catch (const base::Error& error) {
      base::LogError("{}", error.what());
      return {.has_address = true, .fits = false};
    }
  }
};

}  // namespace client
