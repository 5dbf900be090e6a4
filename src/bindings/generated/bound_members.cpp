#include "bindings/generated/bound_members.h"

#include <array>
#include <vector>

#include "base/error.h"
#include "script-host/vm/entry.h"
#include "script-host/vm/lua_instance.h"

namespace client {
namespace {

using base::ShapeKind;

/// Up to this many parameters, a caller is compiled for the exact count.
constexpr std::size_t kMaxUnrolledParameters = 6;

template <class Context>
const Context& ContextOf(LuaState lua) {
  return *static_cast<const Context*>(LuaAPI::lua_tocontext(lua.GetLuaPtr()));
}

HostObject* ReadSelf(LuaState lua, const base::TypeInfo* self_type) {
  return self_type ? &lua.CheckInstance(1, *self_type) : nullptr;
}

/// The member's invoker narrows numbers, and tests objects and values against its parameter.
[[gnu::always_inline]] inline Any ReadValue(LuaState lua, const base::Shape& shape, int index) {
  switch (shape.kind) {
    case ShapeKind::kBool:
      return lua.ToBoolean(index);
    case ShapeKind::kInt8:
    case ShapeKind::kUInt8:
    case ShapeKind::kInt16:
    case ShapeKind::kUInt16:
    case ShapeKind::kInt32:
    case ShapeKind::kUInt32:
    case ShapeKind::kEnum:
      return lua.ToInteger(index);
    case ShapeKind::kInt64:
    case ShapeKind::kUInt64:
      return LuaWrapperHelper::ToLuaWrapperLong(lua, index);
    case ShapeKind::kFloat:
    case ShapeKind::kDouble:
      return lua.ToNumber(index);
    case ShapeKind::kString:
      return lua.ToStringView(index);
    case ShapeKind::kChar:
      base::Fail("Expected a Char as argument {}, which scripts cannot make", index);
    default:
      return LuaWrapperHelper::ToLuaWrapperUnknownType(lua, index);
  }
}

void PushValue(LuaState lua, const base::Shape& shape, const Any& value) {
  if (shape.kind == ShapeKind::kChar) {  // A value class that no VM publishes.
    LuaInstance::LogError("-------No Class Found In Lua classesDic--------Type   Char");
    return lua.PushNil();
  }
  lua.PushObj(value);
}

[[gnu::always_inline]] inline int Invoke(LuaState lua, const base::MethodInfo& method,
                                         HostObject* self, std::span<Any> arguments) {
  const Any result = method.invoke(self, arguments.data());
  int count = 0;
  if (method.result) {
    PushValue(lua, *method.result, result);
    ++count;
  }
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (!method.parameters[i].by_reference) continue;
    PushValue(lua, *method.parameters[i].shape, arguments[i]);
    ++count;
  }
  return count;
}

template <int... kParameters>
int CallUnrolled(LuaState lua) {
  const auto [self_type, method] = ContextOf<BoundMethod>(lua);
  HostObject* const self = ReadSelf(lua, self_type);
  const Ref<HostObject> alive = self;
  [[maybe_unused]] const int first = self ? 2 : 1;
  std::array<Any, sizeof...(kParameters)> arguments{
      ReadValue(lua, *method->parameters[kParameters].shape, first + kParameters)...};
  return Invoke(lua, *method, self, arguments);
}

int CallWithManyParameters(LuaState lua) {
  const auto [self_type, method] = ContextOf<BoundMethod>(lua);
  HostObject* const self = ReadSelf(lua, self_type);
  const Ref<HostObject> alive = self;
  int index = self ? 2 : 1;
  std::vector<Any> arguments;
  arguments.reserve(method->parameters.size());
  for (const base::ParameterInfo& parameter : method->parameters) {
    arguments.push_back(ReadValue(lua, *parameter.shape, index++));
  }
  lua.Reserve(index);
  return Invoke(lua, *method, self, arguments);
}

template <int... kParameters>
HostFunction CallerFor(std::size_t count) {
  constexpr std::size_t kCount = sizeof...(kParameters);
  if (count == kCount) return Entry<&CallUnrolled<kParameters...>>;
  if constexpr (kCount < kMaxUnrolledParameters) {
    return CallerFor<kParameters..., kCount>(count);
  } else {
    return Entry<&CallWithManyParameters>;
  }
}

int ValueIndex(const BoundField& bound) { return bound.self_type ? 2 : 1; }

int GetField(LuaState lua) {
  const auto [self_type, field] = ContextOf<BoundField>(lua);
  PushValue(lua, *field->shape, field->Get(ReadSelf(lua, self_type)));
  return 1;
}

int SetField(LuaState lua) {
  const BoundField& bound = ContextOf<BoundField>(lua);
  const Any value = ReadValue(lua, *bound.field->shape, ValueIndex(bound));
  bound.field->Set(ReadSelf(lua, bound.self_type), value);
  return 0;
}

int AccessField(LuaState lua) {
  const BoundField& bound = ContextOf<BoundField>(lua);
  if (lua.IsNoneOrNil(ValueIndex(bound))) return GetField(lua);
  return bound.field->is_read_only() ? 0 : SetField(lua);
}

}  // namespace

HostFunction CallerOf(const base::MethodInfo& method) {
  return CallerFor<>(method.parameters.size());
}

constinit const HostFunction kFieldGetter = Entry<&GetField>;
constinit const HostFunction kFieldSetter = Entry<&SetField>;
constinit const HostFunction kFieldAccessor = Entry<&AccessField>;

}  // namespace client
