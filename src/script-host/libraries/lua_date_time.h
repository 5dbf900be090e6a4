#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library of dates and times. "Seconds" are the servers': whole ones since 1970 in UTC.
/// "Ticks" are of 100 ns. An "offset" is the server's clock less the device's, in ticks. A result
/// beyond the years 1 to 9999 is a script error.
class LuaDateTime {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
