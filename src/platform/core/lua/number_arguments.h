#pragma once

#include <span>

struct lua_State;

namespace core {

/// For a host function whose arguments are all numbers, and which scripts call by the thousand
/// each frame: its closure's context, as LuaAPI::lua_tocontext gives it, and the arguments from
/// stack index `first` (1 or more) on, in one call. Each number is what it becomes on its way to
/// the host, as LuaAPI::lua_tonumber gives it, back as a double; a missing argument, or one that is
/// no number, reads as 0.
const void* ReadNumberArguments(lua_State* L, int first, std::span<double> numbers);

}  // namespace core
