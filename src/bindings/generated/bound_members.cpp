/*
 * Carries script calls into reflected members. CallerOf picks a function by the method's parameter
 * list: one for numbers alone, one compiled for an exact count, or a general loop. Which method to
 * call is known only at run time, from the BoundMethod record attached to the script function as
 * its context. The caller then reads self and the arguments, runs the method's invoker and pushes
 * what comes back; the field functions do the same with a BoundField. The records are used through
 * pointers, so they must live as long as scripts can call.
 */
#include "bindings/generated/bound_members.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/error.h"
#include "base/types/type.h"
#include "script-host/vm/entry.h"
#include "script-host/vm/lua_instance.h"
#include "script-host/vm/lua_wrapper_helper.h"

namespace client {
namespace {

using base::ShapeKind;

/// Up to this many parameters, a caller is compiled for the exact count.
constexpr std::size_t kMaxUnrolledParameters = 6;

template <class Context>
const Context& ContextOf(LuaState lua) {
  // The cast is unchecked: a method caller must be published with a BoundMethod as its context,
  // and a field function with a BoundField.
  return *static_cast<const Context*>(LuaAPI::lua_tocontext(lua.GetLuaPtr()));
}

// Null means that the member takes no self, and the method callers then read their arguments from
// index 1 instead of 2.
HostObject* ReadSelf(LuaState lua, const base::TypeInfo* self_type) {
  return self_type ? &lua.CheckInstance(1, *self_type) : nullptr;
}

/// Scripts name classes by text where a member takes a type: GetComponent("UISprite").
Any ReadType(LuaState lua, int index) {
  // Anything but text is read like any other object, so a type object can be passed as well as a
  // name.
  if (lua.Type(index) != LuaType::LUA_TSTRING) {
    return LuaWrapperHelper::ToLuaWrapperUnknownType(lua, index);
  }
  const std::string name(lua.ToStringView(index));
  const Ref<base::Type> type = base::Type::Find(name);
  if (!type)
    base::Fail("Expected a type as argument {}, but there is no class \"{}\"", index, name);
  return type;
}

/// The member's invoker narrows numbers, and tests objects and values against its parameter.
Any ReadValue(LuaState lua, const base::Shape& shape, int index) {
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
      if (const std::optional<char32_t> character =
              LuaWrapperHelper::ToLuaWrapperChar(lua, index)) {
        // Widened to an integer, so that the invoker narrows it like the other numbers: the text
        // "A" and the number 65 both arrive as 65.
        return static_cast<std::int64_t>(*character);
      }
      base::Fail("Expected a character as argument {}: a text of one character, or a code point",
                 index);
    case ShapeKind::kObject:
      // Text is looked up as a class name just for parameters declared as exactly base::Type;
      // elsewhere it stays text.
      if (shape.type == &base::type_id<base::Type>) return ReadType(lua, index);
      return LuaWrapperHelper::ToLuaWrapperUnknownType(lua, index);
    case ShapeKind::kList:
      // A script table is converted element by element to the list's element shape. Any other
      // value, such as a list the host made, takes the general route.
      if (lua.Type(index) == LuaType::LUA_TTABLE) {
        return LuaWrapperHelper::ToLuaWrapperList(lua, *shape.element, index);
      }
      return LuaWrapperHelper::ToLuaWrapperUnknownType(lua, index);
    default:
      return LuaWrapperHelper::ToLuaWrapperUnknownType(lua, index);
  }
}

using Reader = Any (*)(LuaState, const base::Shape&, int index);

/// A float or a double: most methods that scripts call every frame take only those.
bool IsReal(const base::ParameterInfo& parameter) {
  return parameter.shape->kind == ShapeKind::kFloat || parameter.shape->kind == ShapeKind::kDouble;
}

void PushValue(LuaState lua, const base::Shape& shape, const Any& value) {
  if (shape.kind == ShapeKind::kChar) {  // A value class that no VM publishes.
    LuaInstance::LogError("-------No Class Found In Lua classesDic--------Type   Char");
    // A nil still fills the place, because callers such as CallUnrolled report one result whatever
    // happens here.
    return lua.PushNil();
  }
  lua.PushObj(value);
}

/// For a method without by-reference parameters, whose indexes are `kParameters`.
template <Reader kRead, int... kParameters>
int CallUnrolled(LuaState lua) {
  const auto [self_type, method] = ContextOf<BoundMethod>(lua);
  HostObject* const self = ReadSelf(lua, self_type);
  // Keeps the object alive until the call has returned, even if the method drops the last other
  // reference to it.
  const Ref<HostObject> alive = self;
  // With two parameters, an instance method reads indexes 2 and 3, a static one 1 and 2.
  [[maybe_unused]] const int first = self ? 2 : 1;
  [[maybe_unused]] const base::ParameterInfo* const parameters = method->parameters.data();
  // A braced list is evaluated from left to right, so the first bad argument is the one that
  // raises the error.
  std::array<Any, sizeof...(kParameters)> arguments{
      kRead(lua, *parameters[kParameters].shape, first + kParameters)...};
  const Any result = method->invoke(self, arguments.data());
  if (!method->result) return 0;
  PushValue(lua, *method->result, result);
  return 1;
}

/// The arguments of a method that takes only numbers. They own nothing, and are left undestroyed.
template <std::size_t kCount>
union NumberArguments {
  template <std::size_t... I>
  NumberArguments(const std::array<double, kCount>& numbers, std::index_sequence<I...>)
      : values{Any(numbers[I])...} {}
  ~NumberArguments() {}

  Any values[kCount];
};

/// For a method whose `kCount` parameters, if any, are all floats or doubles, after self at index 1
/// unless it is static. The context, self and the numbers come in one read; self is then checked as
/// CheckInstance checks it, which gives the error for one that fails.
template <bool kStatic, std::size_t kCount>
int CallWithNumbers(LuaState lua) {
  constexpr int kFirst = kStatic ? 1 : 2;
  std::array<double, kCount> numbers;
  HostObject** held = nullptr;
  // For a static method a null is passed in place of &held, so held stays null and the check of
  // self below is skipped.
  const auto& [self_type, method] = *static_cast<const BoundMethod*>(
      LuaAPI::lua_tonumbercall(lua.GetLuaPtr(), kStatic ? nullptr : &held, kFirst, numbers));
  HostObject* self = held ? *held : nullptr;
  // Comparing the addresses settles an exact match, so IsA is asked just when the object's class
  // is another one.
  if (!kStatic && (!self || self->is_destroyed() ||
                   (&self->type() != self_type && !self->type().IsA(*self_type)))) {
    self = &lua.CheckInstance(1, *self_type);
  }
  const Ref<HostObject> alive = self;
  const Any result = [&] {
    // An array of length zero is not valid C++, so NumberArguments must not be instantiated for a
    // method without parameters.
    if constexpr (kCount == 0) {
      return method->invoke(self, nullptr);
    } else {
      NumberArguments<kCount> arguments(numbers, std::make_index_sequence<kCount>());
      return method->invoke(self, arguments.values);
    }
  }();
  if (!method->result) return 0;
  PushValue(lua, *method->result, result);
  return 1;
}

template <bool kStatic, std::size_t... kCounts>
HostFunction NumberCallerFor(std::size_t count, std::index_sequence<kCounts...>) {
  // The fold below compares the count with each listed one: 3 selects CallWithNumbers<kStatic, 3>.
  // A count outside the list would leave this null, which is why CallerOf tests the limit first.
  HostFunction caller = nullptr;
  ((count == kCounts ? caller = Entry<&CallWithNumbers<kStatic, kCounts>> : caller), ...);
  return caller;
}

int CallAnyMethod(LuaState lua) {
  const auto [self_type, method] = ContextOf<BoundMethod>(lua);
  const Ref<HostObject> self = ReadSelf(lua, self_type);
  int index = self ? 2 : 1;
  std::vector<Any> arguments;
  arguments.reserve(method->parameters.size());
  // A by-reference parameter uses up a script argument too, so those after it keep their
  // positions.
  for (const base::ParameterInfo& parameter : method->parameters) {
    arguments.push_back(ReadValue(lua, *parameter.shape, index++));
  }
  // The invoker writes by-reference results back into this vector, from which they are pushed
  // below.
  const Any result = method->invoke(self.untyped(), arguments.data());

  // Enough for the result and every parameter: a static method with three parameters ends with
  // index 4, which is one result and three by-reference values.
  lua.Reserve(index);
  const int top = lua.GetTop();
  if (method->result) PushValue(lua, *method->result, result);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const base::ParameterInfo& parameter = method->parameters[i];
    if (parameter.by_reference) PushValue(lua, *parameter.shape, arguments[i]);
  }
  // The count is measured, not computed: a result and two by-reference parameters give 3.
  return lua.GetTop() - top;
}

template <Reader kRead, int... kParameters>
HostFunction CallerFor(std::size_t count) {
  constexpr std::size_t kCount = sizeof...(kParameters);
  // The search starts with no indexes and adds one per step. For a count of 2 it tries {}, then
  // {0}, then {0, 1}, which matches. Past six it falls back to CallAnyMethod.
  if (count == kCount) return Entry<&CallUnrolled<kRead, kParameters...>>;
  if constexpr (kCount < kMaxUnrolledParameters) {
    return CallerFor<kRead, kParameters..., kCount>(count);
  } else {
    return Entry<&CallAnyMethod>;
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
  // The value is read before self is checked, so if both are wrong the error is about the value.
  const Any value = ReadValue(lua, *bound.field->shape, ValueIndex(bound));
  bound.field->Set(ReadSelf(lua, bound.self_type), value);
  return 0;
}

int AccessField(LuaState lua) {
  const BoundField& bound = ContextOf<BoundField>(lua);
  // Nil therefore cannot be written through the accessor; that takes kFieldSetter.
  if (lua.IsNoneOrNil(ValueIndex(bound))) return GetField(lua);
  return bound.field->is_read_only() ? 0 : SetField(lua);
}

}  // namespace

HostFunction CallerOf(const base::MethodInfo& method) {
  const auto parameters = method.parameters;
  // This test comes first because the other callers push just the result. IsReal looks at the kind
  // alone, so a by-reference float would otherwise pass the next test.
  if (std::ranges::any_of(parameters, &base::ParameterInfo::by_reference)) {
    return Entry<&CallAnyMethod>;
  }
  // An empty list passes too, so methods without parameters also take this path. Seven floats
  // exceed the limit and end up in CallAnyMethod.
  if (parameters.size() <= kMaxUnrolledParameters && std::ranges::all_of(parameters, IsReal)) {
    // One more than the limit, since the counts run from 0 to 6.
    constexpr auto kCounts = std::make_index_sequence<kMaxUnrolledParameters + 1>();
    return method.is_static() ? NumberCallerFor<true>(parameters.size(), kCounts)
                              : NumberCallerFor<false>(parameters.size(), kCounts);
  }
  return CallerFor<ReadValue>(parameters.size());
}

// Initialised at compile time, so static initialisers in other files can read these whatever order
// they run in.
constinit const HostFunction kFieldGetter = Entry<&GetField>;
constinit const HostFunction kFieldSetter = Entry<&SetField>;
constinit const HostFunction kFieldAccessor = Entry<&AccessField>;

}  // namespace client
