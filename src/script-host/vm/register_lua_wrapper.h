#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "script-host/vm/lua_state.h"

namespace client {

/// Lets scripts, once they have registered this class by name, publish generated bindings.
class SK_STATIC RegisterLuaWrapper {
 public:
  static inline const std::string LuaWrappersRegisterToLuaClassName = "_LuaWrappersRegisterToLua";

  /// Publishes every generated binding, in the order of their registry.
  static void RegisterAllWrapperClassFromHost();

  /// Publishes one, by the name of its binding class: "OrvanEngine_ColorLuaWrapper".
  static void RegisterClass(const std::string& luaWrapperName);

  SK_HOST_SECTION;

  /// Runs the `RegisterToLua` of the binding class of a name; false when there is no such class.
  /// The application sets it, since the bindings stand above every other subsystem.
  static inline Delegate<bool(LuaState, std::string_view name)> publish_binding;
};

}  // namespace client
