#include <string>

#include "base/text.h"
#include "platform/core/lua/backend/stock_lua.h"
#include "platform/core/lua/source_loading.h"
#include "platform/core/pack/auther_file.h"

namespace core {
namespace {

constexpr ThreadStatus kNotInPack = static_cast<ThreadStatus>(LUA_ERRFILE + 1);

/// Among `package.loaders`: after the preloads and `package.path`, so that a loose file wins.
constexpr int kPackSearcherPlace = 3;

ThreadStatus Load(lua_State* L, std::string_view text, const std::string& chunk_name) {
  text = base::SkipByteOrderMark(text);
  return ToThreadStatus(luaL_loadbuffer(L, text.data(), text.size(), chunk_name.c_str()));
}

/// Finds the module "A.B" or "A/B" in the pack entry "A/B.txt".
int SearchPack(lua_State* L) {
  const char* const module = luaL_checkstring(L, 1);
  const std::string name = base::ReplaceAll(module, ".", "/") + ".txt";
  const ThreadStatus status = LuaAPI::luaL_loadpak(L, name);
  if (status == kNotInPack) {
    lua_pushfstring(L, "\n\tno pack entry '%s'", name.c_str());
  } else if (status != ThreadStatus::LUA_OK) {
    luaL_error(L, "error loading module '%s' from the pack:\n\t%s", module, lua_tostring(L, -1));
  }
  return 1;
}

}  // namespace

ThreadStatus LuaAPI::luaL_loadstring(lua_State* L, std::string_view text) {
  return Load(L, text, std::string(text));
}

ThreadStatus LoadSource(lua_State* L, std::string_view text, std::string_view chunk_name) {
  return Load(L, text, std::string(chunk_name));
}

ThreadStatus LuaAPI::luaL_loadpak(lua_State* L, std::string_view name) {
  const std::optional<base::Bytes> script = AutherFile::GetData(name);
  // Messages name the file that the maker wrote, where the pack knows it.
  if (script) return Load(L, base::AsText(*script), "@" + AutherFile::SourceOf(name));
  lua_pushstring(L, "cannot open " + std::string(name) + ": it is not in the pack");
  return kNotInPack;
}

void OpenPackSearcher(lua_State* L) {
  lua_getglobal(L, LUA_LOADLIBNAME);
  lua_getfield(L, -1, "loaders");
  for (int place = static_cast<int>(lua_objlen(L, -1)); place >= kPackSearcherPlace; --place) {
    lua_rawgeti(L, -1, place);
    lua_rawseti(L, -2, place + 1);
  }
  lua_pushcfunction(L, SearchPack);
  lua_rawseti(L, -2, kPackSearcherPlace);
  lua_pop(L, 2);
}

void CloseNativeSearchPath(lua_State* L) {
  lua_getglobal(L, LUA_LOADLIBNAME);
  lua_pushliteral(L, "");
  lua_setfield(L, -2, "cpath");
  lua_pop(L, 1);
}

}  // namespace core
