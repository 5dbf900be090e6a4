#pragma once

#include "platform/core/lua/lua_api.h"

// After our own header, some of whose names are macros here.
#include <lua.hpp>

namespace core {

/// Our numbering has one more status than Lua's, after LUA_ERRMEM.
inline ThreadStatus ToThreadStatus(int status) {
  return static_cast<ThreadStatus>(status <= LUA_ERRMEM ? status : status + 1);
}

/// The layer's additions to the standard libraries.
void OpenPortableMath(lua_State* L);
void OpenPackSearcher(lua_State* L);
void OpenBufferLibrary(lua_State* L);

/// Empties `package.cpath`, so that `require` loads no native module: scripts need none, and one
/// in the working folder, or wherever LUA_CPATH points, would run as the process.
void CloseNativeSearchPath(lua_State* L);

/// The bytes of a userdata of the buffer library, or null for any other value.
const base::Bytes* ToBuffer(lua_State* L, int index);

}  // namespace core
