/*
 * Publishes host functions by name, either in a plain global table or in the class table of a
 * type. Both ways build the table on the stack and store one closure after another in it.
 */
#include "script-host/vm/lua_wrapper.h"

#include "script-host/reflection/register.h"
#include "script-host/vm/lua_class.h"

namespace client {

void LuaWrapper::RegisterToLua(LuaState lua, std::string_view name,
                               std::initializer_list<NamedFunction> functions) {
  const StackGuard guard(lua);
  lua.NewTable();
  for (const NamedFunction& entry : functions) {
    lua.PushLuaClosure(entry.function);
    lua.SetField(-2, entry.name);
  }
  lua.SetGlobal(name);
}

void LuaWrapper::RegisterTypeAndFunctionsToLua(LuaState lua, const base::TypeInfo& type,
                                               std::span<const BoundFunction> functions) {
  const StackGuard guard(lua);
  LuaClass* const lua_class =
      PublishedClasses::Of(lua).RegisterLuaClass(lua, type, static_cast<int>(functions.size()));
  if (!lua_class) return;

  // RegisterLuaClass has left the class table on top, so with a closure pushed above it the table
  // is at -2. The context travels with its closure and tells a shared body which function it
  // stands for.
  for (const BoundFunction& bound : functions) {
    LuaAPI::lua_pushcontextclosure(lua.GetLuaPtr(), bound.function, bound.context);
    lua.SetField(-2, bound.name);
  }
  // The fast functions come after the bound ones because they replace those of the same name.
  // EndRegisterClass has to follow both loops.
  for (const NamedFunction& fast : Register::RawFunctionsOf(type)) {
    lua_class->RegisterFuncByRawFunc(fast.name, fast.function);
  }
  lua_class->EndRegisterClass();
}

}  // namespace client
