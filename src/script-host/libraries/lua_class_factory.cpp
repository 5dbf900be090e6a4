/*
 * Makes host objects for scripts by class name and chooses the constructor that suits the
 * arguments. Get, GetByParams and GetByComplexParams differ in how they gather the arguments, and
 * all end in Construct. Construct rates the constructors through the FitOf functions, where the
 * worst argument decides, and tries exact fits before converted ones.
 */
#include "script-host/libraries/lua_class_factory.h"

#include <algorithm>
#include <vector>

#include "script-host/reflection/register.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {

using base::ShapeKind;

namespace {

// Stack positions: the class name is at 1, the count at 2, and the arguments start at 3.
constexpr int kCount = 2;
constexpr int kFirstArgument = 3;

/// How well an argument suits a parameter.
enum class Fit { kNone, kConverted, kExact };

// The list holds the other kinds that the number may be converted to. An empty list, as for a
// double, allows only the exact kind.
Fit FitOfNumber(ShapeKind wanted, ShapeKind own, std::initializer_list<ShapeKind> wider) {
  if (wanted == own) return Fit::kExact;
  return std::ranges::count(wider, wanted) > 0 ? Fit::kConverted : Fit::kNone;
}

Fit FitOfObject(const base::Shape& wanted, const HostObject& object) {
  if (wanted.kind == ShapeKind::kObject || wanted.kind == ShapeKind::kValue) {
    // A parameter type without a description cannot be compared, so it fits nothing. An object of
    // the very type is exact, and one of a derived type counts as converted.
    const base::TypeInfo* const type = wanted.type->info;
    if (!type || !object.type().IsA(*type)) return Fit::kNone;
    return type == &object.type() ? Fit::kExact : Fit::kConverted;
  }
  // Collections and handlers have no description to go by: the constructor checks them itself.
  return wanted.kind > ShapeKind::kAny ? Fit::kConverted : Fit::kNone;
}

Fit FitOf(const base::Shape& wanted, const Any& argument) {
  using enum ShapeKind;
  // Takes any argument, null included, but never as an exact fit, so a constructor that names the
  // argument's own kind wins.
  if (wanted.kind == kAny) return Fit::kConverted;
  switch (argument.kind()) {
    case Any::Kind::kNull:
      // Relies on the order of ShapeKind: null suits strings and the kinds from kObject on, but no
      // number or bool.
      return wanted.kind == kString || wanted.kind >= kObject ? Fit::kConverted : Fit::kNone;
    case Any::Kind::kBool:
      return wanted.kind == kBool ? Fit::kExact : Fit::kNone;
    case Any::Kind::kInt32:
      // Not all of these are wider than 32 bits: an int32 may also fill an enum or a byte
      // parameter.
      return FitOfNumber(wanted.kind, kInt32, {kEnum, kUInt8, kUInt32, kInt64, kFloat, kDouble});
    case Any::Kind::kInt64:
      return FitOfNumber(wanted.kind, kInt64, {kUInt64, kFloat, kDouble});
    case Any::Kind::kFloat:
      return FitOfNumber(wanted.kind, kFloat, {kDouble});
    case Any::Kind::kDouble:
      return FitOfNumber(wanted.kind, kDouble, {});
    case Any::Kind::kString:
      return wanted.kind == kString ? Fit::kExact : Fit::kNone;
    case Any::Kind::kObject:
      return FitOfObject(wanted, *argument.object());
  }
  return Fit::kNone;
}

/// That of the argument which fits worst.
Fit FitOf(const base::MethodInfo& constructor, const std::vector<Any>& arguments) {
  if (constructor.parameters.size() != arguments.size()) return Fit::kNone;
  Fit fit = Fit::kExact;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Relies on the order of Fit, from kNone up to kExact. One exact and one converted argument
    // make kConverted, and a single kNone rules the constructor out.
    fit = std::min(fit, FitOf(*constructor.parameters[i].shape, arguments[i]));
  }
  return fit;
}

/// By the first of the constructors that fit best.
Any Construct(std::string_view class_name, std::vector<Any> arguments) {
  const base::TypeInfo* const type = Register::GetGameClassType(class_name);
  if (!type) base::Fail("There is no class {}", class_name);

  // Two passes keep an earlier converted fit from hiding a later exact one. With constructors for
  // a float and then an int32, an int32 argument takes the second.
  for (const Fit wanted : {Fit::kExact, Fit::kConverted}) {
    for (const base::MethodInfo& constructor : type->constructors) {
      if (FitOf(constructor, arguments) == wanted) {
        return constructor.invoke(nullptr, arguments.data());
      }
    }
  }
  // Reached when no constructor fits. A value type can still be made without arguments, even if it
  // lists no constructor for that.
  if (arguments.empty() && type->kind == base::TypeKind::kValue) return type->create();
  base::Fail("No constructor of {} takes these {} arguments", class_name, arguments.size());
}

/// Missing arguments are nil, so only their number needs a limit.
int ReadCount(LuaState lua) {
  constexpr int kMostArguments = 32;
  const int count = lua.ToInteger(kCount);
  // The count becomes a vector's size, and a negative one would turn into a huge unsigned number.
  if (count < 0 || count > kMostArguments) base::Fail("No constructor takes {} arguments", count);
  return count;
}

Any Get(std::string_view class_name) { return Construct(class_name, {}); }

Any GetByParams(LuaState lua, std::string_view class_name) {
  std::vector<Any> arguments(ReadCount(lua));
  int index = kFirstArgument;
  for (Any& argument : arguments) argument = lua.ToUserDataObject(index++);
  return Construct(class_name, std::move(arguments));
}

/// Each value follows the code of its kind.
Any GetByComplexParams(LuaState lua, std::string_view class_name) {
  std::vector<Any> arguments(ReadCount(lua));
  int index = kFirstArgument;
  for (Any& argument : arguments) {
    // Arguments come in pairs: with a count of 2, the kinds are at 3 and 5 and their values at 4
    // and 6.
    argument = lua.GetObjByType(lua.To<LuaAPI::VarType>(index), index + 1);
    index += 2;
  }
  return Construct(class_name, std::move(arguments));
}

bool IsSameType(const Any& a, const Any& b) {
  const HostObject* const first = a.object();
  const HostObject* const second = b.object();
  // Compares the exact types, so an object of a derived class does not match one of its base. If
  // either side holds no object the answer is false, even for two nulls.
  return first && second && typeid(*first) == typeid(*second);
}

}  // namespace

void LuaClassFactory::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaClassFactory",
                            {
                                {"Get", EntryFromTop<&Get>},
                                {"GetByParams", Entry<&GetByParams>},
                                {"GetByComplexParams", Entry<&GetByComplexParams>},
                                {"IsSameType", EntryFromTop<&IsSameType>},
                            });
}

}  // namespace client
