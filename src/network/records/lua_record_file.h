#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library `LuaRecordFile`: listing, opening and reading local and streamed records.
///
/// A body is handed over as an address and a length. The address is readable until the next body of
/// any record is asked for, or a record is closed.
class LuaRecordFile {
 public:
  static void RegisterToLua(LuaState lua);
};

/// The script library `LuaRecordReader`, whose `WriteData(data, length, msgId)` feeds the recorder
/// in a battle without a server.
class LuaRecordReader {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
