#include "script-host/reflection/reflected_members.h"

#include <array>

#include "base/error.h"
#include "script-host/vm/lua_class.h"
#include "script-host/vm/lua_instance.h"
#include "script-host/vm/lua_wrapper_helper.h"

namespace client {
namespace {

using base::ShapeKind;

constexpr std::size_t kMaxParameters = 9;

struct CalledMember {
  const LuaClass& owner;
  int number;
};

CalledMember FindCalledMember(LuaState lua) {
  const auto [class_index, member] = LuaClass::SpritInt(lua.ToRawNumber(LuaAPI::kFirstUpvalue));
  return {PublishedClasses::Of(lua).At(class_index), member};
}

void LogCallBackError(LuaState lua, const std::exception& failure, const LuaClass& owner,
                      std::string_view member) {
  LuaInstance::LogError(fmt::format("luaError: {}\n{}\n  at {}.{}\n", lua.ErrorInfo(),
                                    failure.what(), owner.type().full_name, member));
}

Any ConvertNumber(LuaState lua, ShapeKind kind, int index) {
  switch (kind) {
    case ShapeKind::kInt32:
    case ShapeKind::kEnum:
      return lua.ToInteger(index);
    case ShapeKind::kFloat:
      return lua.To<float>(index);
    case ShapeKind::kDouble:
    case ShapeKind::kAny:
      return lua.ToNumber(index);
    default:
      return {};
  }
}

Any ReadArgument(LuaState lua, const base::Shape& shape, int index) {
  Any argument = ReflectedMembers::GetRightTypeObj(lua, shape, index);
  // Null stands for the zero of a value class, as it does for a number.
  const bool wants_zero = argument.is_null() && shape.kind == ShapeKind::kValue && shape.type->info;
  return wants_zero ? Any(shape.type->info->create()) : argument;
}

Any CallMethod(LuaState lua, const base::TypeInfo& type, const base::MethodInfo& method) {
  if (method.parameters.size() > kMaxParameters) base::Fail("The method has too many parameters");
  int index = 1;
  const Ref<HostObject> self = method.is_static() ? nullptr : &lua.CheckInstance(index++, type);
  std::array<Any, kMaxParameters> arguments;
  for (std::size_t i = 0; i < method.parameters.size(); ++i) {
    arguments[i] = ReadArgument(lua, *method.parameters[i].shape, index++);
  }
  return method.invoke(self.untyped(), arguments.data());
}

}  // namespace

int ReflectedMembers::Callback(LuaState lua) {
  const auto [owner, number] = FindCalledMember(lua);
  const base::MethodInfo& method = owner.method(number);
  try {
    const Any result = CallMethod(lua, owner.type(), method);
    if (result.is_null()) return 0;
    lua.PushObj(result);
    return 1;
  } catch (const std::exception& failure) {
    LogCallBackError(lua, failure, owner, method.name);
    return 0;
  }
}

int ReflectedMembers::SetField(LuaState lua) {
  const auto [owner, number] = FindCalledMember(lua);
  const base::FieldInfo& field = owner.field(number);
  const Any value = GetRightTypeObj(lua, *field.shape, field.is_static() ? 1 : 2);
  const bool is_read = value.is_null();
  try {
    HostObject* const self = field.is_static() ? nullptr : &lua.CheckInstance(1, owner.type());
    is_read ? lua.PushObj(field.Get(self)) : field.Set(self, value);
  } catch (const std::exception& failure) {
    LogCallBackError(lua, failure, owner, field.name);
    lua.PushNil();
  }
  return is_read ? 1 : 0;
}

Any ReflectedMembers::GetRightTypeObj(LuaState lua, const base::Shape& parameterType, int index) {
  const LuaType scriptType = lua.Type(index);
  if (parameterType.kind == ShapeKind::kChar) {
    const std::optional<char32_t> character = LuaWrapperHelper::ToLuaWrapperChar(lua, index);
    return character ? Any(static_cast<std::int64_t>(*character)) : Any();
  }
  if (parameterType.kind == ShapeKind::kInt64) {
    const bool is_long = scriptType == LuaType::LUA_TID || scriptType == LuaType::LUA_TUSERDATA;
    return is_long ? Any(lua.To<std::int64_t>(index)) : Any();
  }
  if (scriptType == LuaType::LUA_TNUMBER) return ConvertNumber(lua, parameterType.kind, index);
  if (parameterType.kind == ShapeKind::kList && scriptType == LuaType::LUA_TTABLE) {
    return LuaWrapperHelper::ToLuaWrapperList(lua, *parameterType.element, index);
  }
  return scriptType == LuaType::LUA_TID ? Any() : lua.To<Any>(index);
}

}  // namespace client
