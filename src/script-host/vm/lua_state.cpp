/*
 * Runs scripts under protection and turns their errors into log lines and a status. A host call is
 * first named in the shared `next_call_`; PCall takes that name, runs the function and, if it
 * fails, has NameOf put the table into words. Files and texts are loaded and run without a name,
 * and report their errors through the same LuaInstance hook.
 */
#include "script-host/vm/lua_state.h"

#include "base/error.h"
#include "base/log.h"
#include "platform/core/lua/source_loading.h"
#include "script-host/vm/lua_instance.h"

namespace client {
namespace {

int Panic(lua_State* native) {
  base::LogError("{}", LuaInstance::ConstructString(LuaState(native)));
  const std::string_view message = LuaAPI::lua_tolstring(native, -1);
  if (!message.empty()) base::LogError("Lua Panic {}", message);
  return 0;
}

/// Finds the global that holds a table, or its class: the table that its metatable is or indexes.
constexpr std::string_view kFindGlobalName = R"(
  local wanted = ...
  local class = getmetatable(wanted)
  local index = type(class) == 'table' and rawget(class, '__index') or nil
  for _, candidate in ipairs({wanted, class, index}) do
    for name, value in pairs(_G) do
      if rawequal(value, candidate) and type(name) == 'string' then return name end
    end
  end
)";

}  // namespace

std::string LuaState::NameOf(const HostCall& call) const {
  std::string table(call.table_name);
  if (table.empty() && call.table != LuaAPI::LUA_REFNIL) {
    const StackGuard guard(*this);
    // Uses the bare lua_pcall, so a failed search is not logged and cannot lead back here. An
    // object whose metatable has the global `Client` as `__index` gives "Client.Open" for the
    // function `Open`; one that no global leads to gives "a table.Open".
    if (LuaAPI::luaL_loadstring(m_lua, kFindGlobalName) == ThreadStatus::LUA_OK) {
      RawGetI(LuaAPI::LUA_REGISTRYINDEX, call.table);
      if (LuaAPI::lua_pcall(m_lua, 1, 1) == ThreadStatus::LUA_OK &&
          Type(-1) == LuaType::LUA_TSTRING) {
        table = ToString(-1);
      }
    }
  }
  return (table.empty() ? "a table" : table) + "." + std::string(call.function);
}

LuaState LuaState::NewState() {
  lua_State* const native = LuaAPI::luaL_newstate();
  LuaAPI::lua_atpanic(native, Panic);
  return LuaState(native);
}

void LuaState::Reserve(int slots) const {
  if (!LuaAPI::lua_checkstack(m_lua, slots)) base::Fail("The script stack is full");
}

void LuaState::L_Unref(int table, int& reference) const {
  // The caller's number is cleared first, so a second release passes LUA_REFNIL, which luaL_unref
  // ignores.
  LuaAPI::luaL_unref(m_lua, table, std::exchange(reference, LuaAPI::LUA_REFNIL));
}

ThreadStatus LuaState::PCall(int arguments, int results) const {
  // Taken before the script runs, since the script may call host code that makes calls of its own.
  // The names are views that are read after a failure, so their text must outlive the call.
  const HostCall call = std::exchange(next_call_, {});
  // With a top of 5 and 2 arguments the function is at 3 and `below` is 2. A failure leaves the
  // error at 3; for 3 results the top then goes back to 5, with nils at 4 and 5.
  const int below = GetTop() - arguments - 1;
  if (LuaAPI::lua_pcall(m_lua, arguments, results) == ThreadStatus::LUA_OK) {
    return ThreadStatus::LUA_OK;
  }
  std::string text = "lua Error stack: " + LuaInstance::ConstructString(*this);
  if (!call.function.empty()) text += "\nin " + NameOf(call) + ", which the host called";
  LuaInstance::LogError(text);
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
  return Run(LuaAPI::luaL_loadstring(m_lua, text));
}

ThreadStatus LuaState::L_DoString(std::string_view text, std::string_view file) const {
  const StackGuard guard(*this);
  // Lua takes a chunk name that begins with "@" as a file name and shows the rest in its messages.
  return Run(core::LoadSource(m_lua, text, "@" + std::string(file)));
}

ThreadStatus LuaState::Run(ThreadStatus status) const {
  if (status == ThreadStatus::LUA_OK) status = LuaAPI::lua_pcall(m_lua, 0, 0);
  // A failed load and a failed run both leave their error on top; the caller's StackGuard removes
  // it.
  if (status != ThreadStatus::LUA_OK) LuaInstance::LogError(ToStringView(-1));
  return status;
}

bool LuaState::LuaGetFunc(const LuaRef& table, std::string_view name) const {
  table.Push(*this);
  // An empty or stale reference was pushed as nil, and ends here.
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
