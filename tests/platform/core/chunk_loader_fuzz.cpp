// Each input is compiled as a script's chunk, by the host's entry and by the scripts' own
// loadstring; nothing is run. A precompiled chunk is refused by both, so those are fed too.

#include "base/text.h"
#include "platform/core/lua/lua_api.h"
#include "support/fuzz/fuzz.h"

using core::LuaAPI;

namespace {

lua_State* State() {
  static lua_State* const state = [] {
    lua_State* const L = LuaAPI::luaL_newstate();
    LuaAPI::luaL_openlibs(L);
    return L;
  }();
  return state;
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  return {
      base::ToBytes("local Hero = class('Hero', Unit)\n"
                    "function Hero:ctor(id, ...) self.id = id; self.hp = #{...} * 1.5e2 end\n"
                    "return Hero"),
      base::ToBytes(
          "\xEF\xBB\xBF--[==[ long\ncomment ]==] local t = {[1] = 'a\\n\\065', b = [[x]]}\n"
          "for i = 10, 1, -1 do if t[i] ~= nil then break elseif i % 2 == 0 then t.b = "
          "t.b .. i else repeat local x = -i ^ 2 until x < 0 end end while false do end"),
      base::ToBytes(
          "return function(...) local a, b = ..., 0x7fffffff; return not a or b >= 1 end"),
      // The header of a precompiled chunk, as string.dump writes it on a 64-bit CPU.
      base::ToBytes(std::string_view("\x1bLuaQ\x00\x01\x04\x08\x04\x08\x00", 12)),
  };
}

void fuzz::Run(base::ByteView input) {
  const std::string_view text = base::AsText(input);
  lua_State* const L = State();
  LuaAPI::luaL_loadstring(L, text);
  LuaAPI::lua_settop(L, 0);

  LuaAPI::lua_getfield(L, LuaAPI::LUA_GLOBALSINDEX, "loadstring");
  LuaAPI::lua_pushstring(L, text);
  LuaAPI::lua_pcall(L, 1, 2);
  LuaAPI::lua_settop(L, 0);
}
