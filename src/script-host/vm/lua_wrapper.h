#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "script-host/vm/entry.h"

namespace client {

/// A function of a generated binding. Many share one body, which `context` tells what to do.
struct BoundFunction {
  std::string name;
  HostFunction function;
  const void* context;  ///< Outlives every VM. See LuaAPI::lua_tocontext.
};

/// The two ways in which host code publishes functions. A hand-written library goes like this:
///
///   void LuaLong::RegisterToLua(LuaState lua) {
///     LuaWrapper::RegisterToLua(lua, "LuaLong", {
///         {"ShowLong", EntryFromTop<&ShowLong>},
///         {"AddLongId", Entry<&AddLongId>},
///     });
///   }
class LuaWrapper {
 public:
  /// Publishes a plain table of functions as a global, in place of any earlier one.
  static void RegisterToLua(LuaState lua, std::string_view name,
                            std::initializer_list<NamedFunction> functions);

  /// Publishes the class table of a type, unless this VM has one. The type's fast bindings take the
  /// place of the functions of their names, or join them.
  static void RegisterTypeAndFunctionsToLua(LuaState lua, const base::TypeInfo& type,
                                            std::span<const BoundFunction> functions);
};

}  // namespace client
