#pragma once

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library that inflates raw DEFLATE data:
///
///   local address, size = LuaCompressAPI.Decompress(input, inputSize, capacity, inputIsBuffer)
///   LuaCompressAPI.FreeDecomData(address, capacity)
///
/// The input is an address, or with the flag a buffer. The `size` bytes can be read until they are
/// freed. Data that is damaged, or larger than the capacity, gives an address and the size 0.
class LuaCompressAPI {
 public:
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
