#include "script-host/reflection/register.h"

#include <algorithm>

#include "base/log.h"
#include "base/types/registry.h"
#include "script-host/reflection/reflected_members.h"
#include "script-host/vm/lua_class.h"
#include "script-host/vm/lua_instance.h"

namespace client {
namespace {

int ReturnUpvalue(LuaState lua) {
  lua.PushValue(LuaAPI::kFirstUpvalue);
  return 1;
}

void RegisterFields(LuaState lua, LuaClass& lua_class) {
  for (const base::FieldInfo* field : lua_class.type().AllFields()) {
    if (field->is_scripted()) lua_class.RegisterField(*field, Entry<&ReflectedMembers::SetField>);
  }
  // The members of an enumeration read like constant fields.
  for (const base::EnumeratorInfo& enumerator : lua_class.type().enumerators) {
    lua.PushInteger(static_cast<int>(enumerator.value));
    lua.PushLuaClosure(Entry<&ReturnUpvalue>, 1);
    lua.SetField(-2, enumerator.name);
  }
}

void RegisterType(LuaState lua, const base::TypeInfo& type, std::span<const FuncInfo> infos,
                  std::span<const NamedFunction> fast = {}) {
  const StackGuard guard(lua);
  LuaClass* const lua_class =
      PublishedClasses::Of(lua).RegisterLuaClass(lua, type, static_cast<int>(infos.size()));
  if (!lua_class) return;

  RegisterFields(lua, *lua_class);
  for (const auto& [name, method] : infos) {
    if (const auto raw = std::ranges::find(fast, name, &NamedFunction::name); raw != fast.end()) {
      lua_class->RegisterFuncByRawFunc(name, raw->function);
    } else {
      lua_class->RegisterFuncByMethodInfo(name, *method, Entry<&ReflectedMembers::Callback>);
    }
  }
  lua_class->EndRegisterClass();
}

}  // namespace

void Register::RegisterClass(const std::string& className) {
  const base::TypeInfo* const type = GetGameClassType(className);
  if (!type) return base::LogMessage("{} is null", className);
  RegisterType(LuaInstance::instance().Get(), *type, LuaClassList::AddFuncInfo(*type),
               RawFunctionsOf(*type));
}

void Register::RegisterReflected(const base::TypeInfo& type) {
  RegisterType(LuaInstance::instance().Get(), type, LuaClassList::AddFuncInfo(type));
}

void Register::RegisterWrapper(bool isUpdate) {
  if (OnRegisteWrapper) OnRegisteWrapper(isUpdate);
}

const base::TypeInfo* Register::GetGameClassType(std::string_view className) {
  return base::FindType(className);
}

std::span<const NamedFunction> Register::RawFunctionsOf(const base::TypeInfo& type) {
  const auto found = RawFuncDic.find(&type);
  if (found == RawFuncDic.end()) return {};
  return found->second;
}

void Register::RegisterToLua(LuaState lua) {
  const base::TypeInfo& type = *base::TypeOf<Register>();
  RegisterType(lua, type, LuaClassList::AddFuncInfo(type).first(type.methods.size()));
}

}  // namespace client
