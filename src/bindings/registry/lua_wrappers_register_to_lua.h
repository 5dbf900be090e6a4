#pragma once

#include <string_view>
#include <vector>

#include "script-host/vm/lua_state.h"

namespace client {

/// The registry of the classes that have a generated binding, in the fixed order in which they are
/// published. It names them, so a class joins by existing in the program. Scripts reach any other
/// described class through Register.RegisterClass.
class LuaWrappersRegisterToLua {
 public:
  /// Publishes every binding, apart from the classes that the VM has already.
  static void RegisterToLua(LuaState lua);

  /// For RegisterLuaWrapper::publish_binding: publishes the binding of that class name, or all of
  /// them for the registry's own name. False for any other name.
  static bool PublishByName(LuaState lua, std::string_view name);

  /// Builds every binding, and publishes none. It may run on another thread, as long as nothing
  /// else reads the type descriptions meanwhile: a failure is left for the VM that asks to meet.
  static void Prepare();

  /// The listed classes that this program has, in order.
  static std::vector<const base::TypeInfo*> BoundTypes();
};

}  // namespace client
