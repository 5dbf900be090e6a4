#pragma once

#include <string_view>

#include "platform/core/lua/lua_api.h"

namespace core {

/// Compiles a script's source text as LuaAPI::luaL_loadpak would load it from the pack, and pushes
/// the chunk, or the message of its error. The chunk name is of the form "@UI/Login.lua", which
/// such a message begins with, followed by the line: "UI/Login.lua:12: unexpected symbol near '='".
/// The VM refuses a precompiled chunk as one that does not compile, so what passes here is known to
/// compile from its text.
ThreadStatus LoadSource(lua_State* L, std::string_view text, std::string_view chunk_name);

}  // namespace core
