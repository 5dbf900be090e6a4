/*
 * Picks the conversion for a C++ type at compile time, through chains of tests in which the first
 * match wins. Push and To cover the two directions, and CallTop joins them into a protected call:
 * arguments out, result back. What the chain of To does not know ends in Check, which throws
 * through FailClass unless the value holds what was asked for. A new case has to stand before any
 * broader test that would also accept its type.
 */
#pragma once

#include <optional>
#include <type_traits>

#include "script-host/vm/lua_state.h"
#include "script-host/vm/lua_wrapper_helper.h"

// LuaState's conversions by static type.

namespace client {
namespace lua_values {

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

/// Throws the Error for a value that is not a live object, or a value, of the wanted class.
[[noreturn]] void FailClass(LuaState lua, int index, const base::TypeInfo* wanted);

}  // namespace lua_values

// bool is an integral type in C++ too, so its test stands ahead of those for integers. Integers
// under 8 bytes go out as numbers, and wider ones as 64-bit ids, since a double could not hold
// them all exactly.
template <class T>
void LuaState::Push(const T& value) const {
  if constexpr (std::is_null_pointer_v<T>) {
    PushNil();
  } else if constexpr (std::is_same_v<T, bool>) {
    PushBoolean(value);
  } else if constexpr (base::Integer<T> && sizeof(T) < 8) {
    PushInteger(static_cast<int>(value));
  } else if constexpr (base::Integer<T>) {
    PushLongId(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    PushNumber(value);
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    PushString(value);
  } else if constexpr (lua_values::kIsOptional<T>) {
    // A filled optional goes through Push again, by the rules for its content, so
    // std::optional<int>(5) arrives as the plain number 5.
    value ? Push(*value) : PushNil();
  } else if constexpr (requires { value.Push(*this); }) {
    value.Push(*this);
  } else if constexpr (std::is_same_v<T, PinnedBytes>) {
    PushLongId(value.address());
  } else if constexpr (std::is_base_of_v<HostObject, T>) {
    PushObj(&value);
  } else {
    PushObj(value);
  }
}

template <class T>
T LuaState::To(int index) const {
  if constexpr (std::is_same_v<T, bool>) {
    return ToBoolean(index);
  } else if constexpr (base::Integer<T> && sizeof(T) < 8) {
    return static_cast<T>(ToInteger(index));
  } else if constexpr (base::Integer<T>) {
    // This read goes through the helper because a long may come as an id or inside a userdata, and
    // the two need different reads.
    return static_cast<T>(LuaWrapperHelper::ToLuaWrapperLong(*this, index));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(ToNumber(index));
  } else if constexpr (base::Text<T>) {
    return T(ToStringView(index));
  } else if constexpr (lua_values::kIsOptional<T>) {
    // Only nil gives an empty optional. Any other value must convert as the content does, so a
    // wrong class still throws here.
    return IsNil(index) ? T() : T(To<typename T::value_type>(index));
  } else if constexpr (std::is_same_v<T, Any>) {
    return LuaWrapperHelper::ToLuaWrapperUnknownType(*this, index);
  } else if constexpr (requires { T::At(*this, index); }) {
    return T::At(*this, index);
  } else if constexpr (base::ObjectReference<T>) {
    using Target = typename base::ReferenceTraits<T>::Target;
    HostObject* const object = ToUserDataObject(index);
    // An object of another class does not read as null: it falls through to FailClass, as a number
    // or a text does. Null is left for nil, an absent argument and a userdata without an object.
    if (Target* target = Cast<Target>(object)) return target;
    // A userdata that holds no object counts as nil.
    if (!object && (IsNoneOrNil(index) || Type(index) == LuaType::LUA_TUSERDATA)) return nullptr;
    lua_values::FailClass(*this, index, base::TypeOf<Target>());
  } else {
    return Check<T>(index);
  }
}

// Classes are cast and must not be destroyed, while plain values are unboxed from the object that
// carries them. The result refers into that object and takes no reference of its own, so it is
// good only while something else, such as the userdata, keeps the object alive.
template <class T>
T& LuaState::Check(int index) const {
  HostObject* const object = ToUserDataObject(index);
  T* found;
  if constexpr (std::is_base_of_v<HostObject, T>) {
    found = object && !object->is_destroyed() ? Cast<T>(object) : nullptr;
  } else {
    found = base::Unbox<T>(object);
  }
  if (!found) lua_values::FailClass(*this, index, base::TypeOf<T>());
  return *found;
}

// The counterpart of Check for a type known only at run time. Comparing the addresses first
// settles the exact type without a walk through IsA.
inline HostObject& LuaState::CheckInstance(int index, const base::TypeInfo& type) const {
  HostObject* const object = ToUserDataObject(index);
  if (!object || object->is_destroyed() ||
      (&object->type() != &type && !object->type().IsA(type))) {
    lua_values::FailClass(*this, index, &type);
  }
  return *object;
}

// The function to call must already lie on top of the stack. The fold pushes the arguments above
// it from left to right, so CallTop<int>(2, true) ends in PCall(2, 1). A failed call gives false
// for a void R and an empty optional otherwise.
template <class R, class... Args>
CallResult<R> LuaState::CallTop(const Args&... args) const {
  (Push(args), ...);
  if constexpr (std::is_void_v<R>) {
    return PCall(sizeof...(Args), 0) == ThreadStatus::LUA_OK;
  } else {
    std::optional<R> result;
    // The result is converted while it still lies on the stack, since Pop may leave it to the
    // garbage collector.
    if (PCall(sizeof...(Args), 1) == ThreadStatus::LUA_OK) result = To<R>(-1);
    Pop();
    return result;
  }
}

}  // namespace client
