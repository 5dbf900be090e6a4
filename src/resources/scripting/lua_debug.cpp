/*
 * The log functions take the value at the top of the Lua stack, turn it into text, and add the
 * script position and the stack text before they write the line. Log and LogError differ in the
 * writer, and Log3Error in the stack level whose position it shows. LogLong writes its number
 * alone.
 */
#include "resources/scripting/lua_debug.h"

#include <optional>

#include "resources/log/qv_debug.h"
#include "script-host/vm/lua_instance.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {
namespace {

// Levels of the call stack, where 1 is the library's own function.
constexpr int kCaller = 2;
// Level 2 called the library, 3 called that function, and 4 called that one. A script helper two
// calls deep can thus log the position of the code that used it.
constexpr int kTwoCallsFurtherOut = 4;

std::optional<std::string> TextOfTop(LuaState lua) {
  switch (lua.Type(-1)) {
    case LuaType::LUA_TNIL:
      return "Nil";
    case LuaType::LUA_TBOOLEAN:
      return base::FormatBool(lua.ToBoolean(-1));
    case LuaType::LUA_TNUMBER:
      return base::FormatNumber(lua.ToNumber(-1));
    case LuaType::LUA_TSTRING:
      return lua.ToString(-1);
    case LuaType::LUA_TTABLE:
      return "Table Can't be Log.";
    default:
      const HostObject* const object = lua.ToUserDataObject(-1);
      if (!object) return std::nullopt;
      // A destroyed object is still a host object here, so it is written as "null" and its own
      // ToString is not run.
      return object->is_destroyed() ? "null" : object->ToString();
  }
}

/// Of the types that can be without a text.
std::string_view NameOf(LuaType type) {
  switch (type) {
    case LuaType::LUA_TID:
      return "LUA_TID";
    case LuaType::LUA_TFUNCTION:
      return "LUA_TFUNCTION";
    case LuaType::LUA_TUSERDATA:
      return "LUA_TUSERDATA";
    case LuaType::LUA_TTHREAD:
      return "LUA_TTHREAD";
    default:
      return "LUA_TNONE";
  }
}

/// The source and, with nothing between, the line.
std::string Position(LuaState lua, int level) {
  const StackGuard guard(lua);
  lua.GetGlobal("debug");
  lua.GetField(-1, "getinfo");
  lua.PushInteger(level);
  lua.PCall(1, 1);
  // Lua's getinfo gives nil for a level beyond the end of the stack, as when the main chunk calls
  // Log3Error directly; the position is then empty.
  if (!lua.IsTable(-1)) return "";
  lua.GetField(-1, "source");
  lua.GetField(-2, "currentline");
  return lua.ToString(-2) + lua.ToString(-1);
}

/// What the scripts say of their stack, or why they could not.
std::string StackText(LuaState lua) {
  const StackGuard guard(lua);
  lua.GetGlobal("lua_get_debug_info");
  lua.PCall(0, 1);
  return lua.ToString(-1);
}

std::string GetLogInfo(LuaState lua, int level) {
  // The text is taken first, while the value is still on top; Position and StackText push values
  // of their own.
  if (const std::optional<std::string> text = TextOfTop(lua)) {
    const std::string position = Position(lua, level);
    return fmt::format("{}\n{}\nStackInfo:\n{}", *text, position, StackText(lua));
  }
  QVDebug::LogError(fmt::format("call LuaDebugError: {} stack:{}\n{}", NameOf(lua.Type(-1)),
                                StackText(lua), LuaInstance::ConstructString(lua)));
  // The caller writes this empty text too, so a value without a text leaves an error and then an
  // empty line.
  return "";
}

template <void kWrite(const std::string&), int kLevel>
int Log(LuaState lua) {
  kWrite(GetLogInfo(lua, kLevel));
  return 0;
}

// The other functions format a number as a double, which is exact for whole numbers just up to
// 2^53; this one keeps all 64 bits.
void LogLong(std::int64_t value) { QVDebug::Log(std::to_string(value)); }

}  // namespace

void LuaDebug::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaDebug",
                            {
                                {"Log", Entry<&Log<QVDebug::Log, kCaller>>},
                                {"LogError", Entry<&Log<QVDebug::LogError, kCaller>>},
                                {"Log3Error", Entry<&Log<QVDebug::LogError, kTwoCallsFurtherOut>>},
                                {"LogLong", EntryFromTop<&LogLong>},
                            });
}

}  // namespace client
