#include "script-host/vm/lua_state.h"

#include "base/error.h"
#include "base/log.h"
#include "script-host/vm/lua_instance.h"

namespace client {
namespace {

int Panic(lua_State* native) {
  base::LogError("{}", LuaInstance::ConstructString(LuaState(native)));
  const std::string_view message = LuaAPI::lua_tolstring(native, -1);
  if (!message.empty()) base::LogError("Lua Panic {}", message);
  return 0;
}

}  // namespace

LuaState LuaState::NewState() {
  lua_State* const native = LuaAPI::luaL_newstate();
  LuaAPI::lua_atpanic(native, Panic);
  return LuaState(native);
}

void LuaState::Reserve(int slots) const {
  if (!LuaAPI::lua_checkstack(m_lua, slots)) base::Fail("The script stack is full");
}

void LuaState::L_Unref(int table, int& reference) const {
  LuaAPI::luaL_unref(m_lua, table, std::exchange(reference, LuaAPI::LUA_REFNIL));
}

ThreadStatus LuaState::PCall(int arguments, int results) const {
  const int below = GetTop() - arguments - 1;
  if (LuaAPI::lua_pcall(m_lua, arguments, results) == ThreadStatus::LUA_OK) {
    return ThreadStatus::LUA_OK;
  }
  LuaInstance::LogError("lua Error stack: " + LuaInstance::ConstructString(*this));
  SetTop(below + std::max(results, 0));
  return ThreadStatus::LUA_ERRRUN;
}

ThreadStatus LuaState::L_DoFile(std::string_view name) const {
  const StackGuard guard(*this);
  if (LuaAPI::luaL_loadpak(m_lua, name) == ThreadStatus::LUA_OK &&
      LuaAPI::lua_pcall(m_lua, 0, 0) == ThreadStatus::LUA_OK) {
    return ThreadStatus::LUA_OK;
  }
  LuaInstance::LogError(
      fmt::format("DoFile Error: {}\nlua stack: {}", name, LuaInstance::ConstructString(*this)));
  return ThreadStatus::LUA_ERRRUN;
}

ThreadStatus LuaState::L_DoString(std::string_view text) const {
  const StackGuard guard(*this);
  ThreadStatus status = LuaAPI::luaL_loadstring(m_lua, text);
  if (status == ThreadStatus::LUA_OK) status = LuaAPI::lua_pcall(m_lua, 0, 0);
  if (status != ThreadStatus::LUA_OK) LuaInstance::LogError(ToStringView(-1));
  return status;
}

bool LuaState::LuaGetFunc(const LuaRef& table, std::string_view name) const {
  table.Push(*this);
  if (!IsTable(-1)) {
    Pop();
    return false;
  }
  GetField(-1, name);
  if (!IsNil(-1)) return true;
  Pop(2);
  return false;
}

std::string LuaState::ErrorInfo() const {
  LuaAPI::lua_geterror_info(m_lua);
  return IsNil(-1) ? "" : LuaInstance::ConstructString(*this);
}

}  // namespace client
