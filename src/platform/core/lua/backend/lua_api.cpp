#include <cstdlib>
#include <string>

#include "base/log.h"
#include "platform/core/lua/backend/stock_lua.h"
#include "platform/core/lua/pinned_bytes.h"

// Lua's own state, only to tell whether its collector is stopped, which its interface cannot.
#include <lstate.h>

namespace core {
namespace {

static_assert(sizeof(void*) == sizeof(std::int64_t), "An id is held in a light userdata");

// Registry references that every state takes first, in this order.
constexpr int kGetTableReference = 1;
constexpr int kSetTableReference = 2;

struct BoxedLong {
  std::int64_t value;
};

void* Allocate(void* /*host_data*/, void* block, std::size_t /*old_size*/, std::size_t size) {
  if (size != 0) return block ? std::realloc(block, size) : std::malloc(size);
  std::free(block);
  return nullptr;
}

/// An index that does not move as values are pushed. Lua takes an index above the top as naming no
/// value, but would follow one below the bottom, so that becomes one that is far above.
int Absolute(lua_State* L, int index) {
  if (index > 0 || index <= LUA_REGISTRYINDEX) [[likely]] {
    return index;
  }
  const int top = lua_gettop(L);
  return index != 0 && -index <= top ? top + index + 1 : top + LUA_MINSTACK;
}

bool IsNone(lua_State* L, int index) { return lua_isnone(L, index); }
bool IsNil(lua_State* L, int index) { return lua_isnil(L, index); }
bool IsId(lua_State* L, int index) { return lua_islightuserdata(L, index); }
bool IsTable(lua_State* L, int index) { return lua_istable(L, index); }

bool HasMetatable(lua_State* L, int index) {
  if (!lua_getmetatable(L, index)) return false;
  lua_pop(L, 1);
  return true;
}

int GetTable(lua_State* L) {
  lua_gettable(L, 1);
  return 1;
}

int SetTable(lua_State* L) {
  lua_settable(L, 1);
  return 0;
}

/// Runs the GetTable or SetTable that is on the stack with its arguments.
bool IndexProtected(lua_State* L, std::string_view key, int arguments, int results) {
  if (lua_pcall(L, arguments, results, 0) == 0) return true;
  base::LogError("Cannot reach the script field {}: {}", key, LuaAPI::lua_tolstring(L, -1));
  lua_pop(L, 1);
  return false;
}

int IdToString(lua_State* L) {
  LuaAPI::lua_pushstring(L, std::to_string(LuaAPI::lua_toID(L, 1)));
  return 1;
}

void MakeIdsPrintable(lua_State* L) {
  LuaAPI::lua_pushID(L, 0);
  lua_newtable(L);
  lua_pushcfunction(L, IdToString);
  lua_setfield(L, -2, "__tostring");
  lua_setmetatable(L, -2);
  lua_pop(L, 1);
}

}  // namespace

lua_State* LuaAPI::luaL_newstate() {
  lua_State* const L = lua_newstate(Allocate, nullptr);
  if (!L) throw std::bad_alloc();
  for (const HostFunction function : {GetTable, SetTable}) {
    lua_pushcfunction(L, function);
    ::luaL_ref(L, LUA_REGISTRYINDEX);
  }
  return L;
}

void LuaAPI::lua_close(lua_State* L) { ::lua_close(L); }
void LuaAPI::lua_atpanic(lua_State* L, HostFunction handler) { ::lua_atpanic(L, handler); }

void LuaAPI::luaL_openlibs(lua_State* L) {
  ::luaL_openlibs(L);
  MakeIdsPrintable(L);
  OpenPortableMath(L);
  OpenPackSearcher(L);
  CloseNativeSearchPath(L);
  OpenBufferLibrary(L);
}

void LuaAPI::lua_sethostdata(lua_State* L, void* data) { lua_setallocf(L, Allocate, data); }

void* LuaAPI::lua_gethostdata(lua_State* L) {
  void* data;
  lua_getallocf(L, &data);
  return data;
}

bool LuaAPI::lua_isrunning(lua_State* L) {
  lua_Debug frame;
  return lua_getstack(L, 0, &frame) != 0;
}

bool LuaAPI::lua_pausecollector(lua_State* L) {
  if (G(L)->GCthreshold == MAX_LUMEM) return false;  // As LUA_GCSTOP leaves it.
  ::lua_gc(L, LUA_GCSTOP, 0);
  return true;
}

void LuaAPI::lua_resumecollector(lua_State* L) { ::lua_gc(L, LUA_GCRESTART, 0); }

int LuaAPI::lua_gettop(lua_State* L) { return ::lua_gettop(L); }

void LuaAPI::lua_settop(lua_State* L, int index) {
  ::lua_settop(L, index >= 0 || -index <= ::lua_gettop(L) ? index : 0);
}

void LuaAPI::lua_remove(lua_State* L, int index) {
  index = Absolute(L, index);
  if (!IsNone(L, index)) ::lua_remove(L, index);
}

void LuaAPI::lua_pushvalue(lua_State* L, int index) { ::lua_pushvalue(L, Absolute(L, index)); }
bool LuaAPI::lua_checkstack(lua_State* L, int slots) { return ::lua_checkstack(L, slots) != 0; }

LuaType LuaAPI::lua_type(lua_State* L, int index) {
  const int type = ::lua_type(L, Absolute(L, index));
  if (type == LUA_TLIGHTUSERDATA) return LuaType::LUA_TID;
  return static_cast<LuaType>(type <= LUA_TNUMBER ? type : type + 1);
}

void LuaAPI::lua_pushnumber(lua_State* L, Fix32 raw) { ::lua_pushnumber(L, lua_Fix32ToFloat(raw)); }
void LuaAPI::lua_pushinteger(lua_State* L, int value) { ::lua_pushinteger(L, value); }

double LuaAPI::NumberAt(lua_State* L, int index) { return ::lua_tonumber(L, Absolute(L, index)); }

void LuaAPI::lua_pushID(lua_State* L, std::int64_t id) {
  lua_pushlightuserdata(L, reinterpret_cast<void*>(id));
}

std::int64_t LuaAPI::lua_toID(lua_State* L, int index) {
  index = Absolute(L, index);
  if (!IsId(L, index)) return 0;
  return reinterpret_cast<std::intptr_t>(::lua_touserdata(L, index));
}

void LuaAPI::lua_pushlong(lua_State* L, std::int64_t value) {
  lua_newuserdata<BoxedLong>(L).value = value;
}

std::optional<std::int64_t> LuaAPI::lua_tolong(lua_State* L, int index) {
  const BoxedLong* const boxed = lua_touserdata<BoxedLong>(L, index);
  return boxed ? std::optional(boxed->value) : std::nullopt;
}

void LuaAPI::lua_pushnil(lua_State* L) { ::lua_pushnil(L); }
void LuaAPI::lua_pushboolean(lua_State* L, bool value) { ::lua_pushboolean(L, value); }

void LuaAPI::lua_pushstring(lua_State* L, std::string_view text) {
  lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

void LuaAPI::lua_pushcclosure(lua_State* L, HostFunction function, int upvalues) {
  ::lua_pushcclosure(L, function, upvalues);
}

void LuaAPI::lua_pushcontextclosure(lua_State* L, HostFunction function, const void* context) {
  lua_pushlightuserdata(L, const_cast<void*>(context));
  ::lua_pushcclosure(L, function, 1);
}

const void* LuaAPI::lua_tocontext(lua_State* L) { return ::lua_touserdata(L, kFirstUpvalue); }

bool LuaAPI::lua_toboolean(lua_State* L, int index) {
  return ::lua_toboolean(L, Absolute(L, index)) != 0;
}

std::string_view LuaAPI::lua_tolstring(lua_State* L, int index) {
  std::size_t length;
  const char* const text = ::lua_tolstring(L, Absolute(L, index), &length);
  return text ? std::string_view(text, length) : "";
}

std::optional<base::ByteView> LuaAPI::lua_topointer(lua_State* L, int index) {
  if (const base::Bytes* buffer = ToBuffer(L, index)) return *buffer;
  if (const BoxedLong* boxed = lua_touserdata<BoxedLong>(L, index)) {
    return base::ByteView(reinterpret_cast<const std::uint8_t*>(boxed), sizeof *boxed);
  }
  if (lua_type(L, index) == LuaType::LUA_TID) return PinnedBytes::Find(lua_toID(L, index));
  return std::nullopt;
}

void* LuaAPI::NewBlock(lua_State* L, std::size_t size) { return ::lua_newuserdata(L, size); }

void* LuaAPI::BlockOfSize(lua_State* L, int index, std::size_t size) {
  index = Absolute(L, index);
  void* const block = ::lua_touserdata(L, index);
  return block && ::lua_objlen(L, index) == size ? block : nullptr;  // An id has no length.
}

void LuaAPI::lua_createtable(lua_State* L, int elements, int fields) {
  ::lua_createtable(L, elements, fields);
}

std::size_t LuaAPI::lua_objlen(lua_State* L, int index) {
  return ::lua_objlen(L, Absolute(L, index));
}

void LuaAPI::lua_rawgeti(lua_State* L, int index, int n) {
  index = Absolute(L, index);
  if (index == LUA_REGISTRYINDEX || IsTable(L, index)) {
    ::lua_rawgeti(L, index, n);
  } else {
    ::lua_pushnil(L);
  }
}

void LuaAPI::lua_rawseti(lua_State* L, int index, int n) {
  index = Absolute(L, index);
  if (IsTable(L, index)) {
    ::lua_rawseti(L, index, n);
  } else {
    lua_pop(L, 1);
  }
}

bool LuaAPI::lua_setmetatable(lua_State* L, int index) {
  if (IsTable(L, -1)) return ::lua_setmetatable(L, index) != 0;
  lua_pop(L, 1);
  return false;
}

void LuaAPI::lua_getfield(lua_State* L, int index, std::string_view key) {
  index = Absolute(L, index);
  if (IsTable(L, index)) {
    lua_pushstring(L, key);
    lua_rawget(L, index);
    if (!IsNil(L, -1) || !HasMetatable(L, index)) return;
    lua_pop(L, 1);
  } else if (!HasMetatable(L, index)) {
    return ::lua_pushnil(L);
  }
  ::lua_rawgeti(L, LUA_REGISTRYINDEX, kGetTableReference);
  ::lua_pushvalue(L, index);
  lua_pushstring(L, key);
  if (!IndexProtected(L, key, 2, 1)) ::lua_pushnil(L);
}

void LuaAPI::lua_setfield(lua_State* L, int index, std::string_view key) {
  index = Absolute(L, index);
  if (HasMetatable(L, index)) {
    ::lua_rawgeti(L, LUA_REGISTRYINDEX, kSetTableReference);
    ::lua_pushvalue(L, index);
    lua_pushstring(L, key);
    ::lua_pushvalue(L, -4);
    IndexProtected(L, key, 3, 0);
  } else if (IsTable(L, index)) {
    lua_pushstring(L, key);
    ::lua_pushvalue(L, -2);
    lua_rawset(L, index);
  }
  lua_pop(L, 1);
}

int LuaAPI::luaL_ref(lua_State* L, int table) { return ::luaL_ref(L, table); }
void LuaAPI::luaL_unref(lua_State* L, int table, int reference) {
  ::luaL_unref(L, table, reference);
}

ThreadStatus LuaAPI::lua_pcall(lua_State* L, int arguments, int results) {
  return ToThreadStatus(::lua_pcall(L, arguments, results, 0));
}

void LuaAPI::lua_geterror_info(lua_State* L) {
  lua_Debug frame;
  for (int level = 0; lua_getstack(L, level, &frame); ++level) {
    lua_getinfo(L, "Sl", &frame);
    if (frame.currentline > 0) {
      lua_pushfstring(L, "%s:%d", frame.short_src, frame.currentline);
      return;
    }
  }
  ::lua_pushnil(L);
}

void LuaAPI::luaL_error(lua_State* L, std::string_view message) {
  ::lua_settop(L, 0);  // The failed function may have used up its room.
  luaL_where(L, 1);
  lua_pushstring(L, message);
  lua_concat(L, 2);
  lua_error(L);
  std::abort();  // Not reached: lua_error throws.
}

}  // namespace core
