#pragma once

#include <exception>
#include <tuple>
#include <type_traits>
#include <utility>

#include "script-host/vm/lua_ref.h"

// Makes a function that scripts can call from an ordinary one:
//
//   Vector3 Scale(Vector3 v, float factor);          Entry<&Scale>
//   void Hide(Transform& self, bool children);       Entry<&Hide>
//   void Avatar::SetPosition(float x, float y);      Entry<&Avatar::SetPosition>   (self first)
//   int ByHand(LuaState lua);                        Entry<&ByHand>   (returns its result count)
//
// Each parameter takes one argument, as LuaState::To reads it; extra arguments are ignored.
// Besides:
//
//   T&          must be a live object of the class, or is the struct inside a value userdata
//   LuaState    in front of other parameters: the calling thread, which takes no argument
//
// The result is pushed with LuaState::Push; a std::tuple is several results. An exception becomes a
// script error. EntryFromTop is the same, but the last parameter takes the last argument.

namespace client {
namespace entry {

template <class T>
constexpr bool kIsTuple = false;
template <class... T>
constexpr bool kIsTuple<std::tuple<T...>> = true;

/// An object or a boxed value that stays alive through the call, whatever the scripts do.
template <class T>
class Held {
 public:
  Held(LuaState lua, int index)
      : value_(lua.Check<T>(index)), owner_(lua.ToUserDataObject(index)) {}
  operator T&() const { return value_; }

 private:
  T& value_;
  Ref<HostObject> owner_;
};

template <class P>
auto Read(LuaState lua, int index) {
  using T = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<P, T&> || std::is_base_of_v<HostObject, T>) {
    return Held<T>(lua, index);
  } else {
    return lua.To<T>(index);
  }
}

template <class... P, int... kOffsets>
auto ReadAll([[maybe_unused]] LuaState lua, [[maybe_unused]] int first,
             std::integer_sequence<int, kOffsets...>) {
  return std::tuple<decltype(Read<P>(lua, 0))...>{Read<P>(lua, first + kOffsets)...};
}

/// Reads the parameters `P` in order, hands them to `call`, and pushes what it returns.
template <bool kFromTop, class... P, class Call>
int Marshal(LuaState lua, Call call) {
  constexpr int kCount = sizeof...(P);
  auto arguments =
      ReadAll<P...>(lua, kFromTop ? -kCount : 1, std::make_integer_sequence<int, kCount>());
  using Result = decltype(std::apply(call, std::move(arguments)));
  if constexpr (std::is_void_v<Result>) {
    std::apply(call, std::move(arguments));
    return 0;
  } else if constexpr (kIsTuple<Result>) {
    std::apply([&](const auto&... results) { (lua.Push(results), ...); },
               std::apply(call, std::move(arguments)));
    return std::tuple_size_v<Result>;
  } else {
    lua.Push(std::apply(call, std::move(arguments)));
    return 1;
  }
}

template <bool kFromTop>
int Invoke(LuaState lua, int (*function)(LuaState)) {
  return function(lua);
}

template <bool kFromTop, class R, class... P>
int Invoke(LuaState lua, R (*function)(P...)) {
  return Marshal<kFromTop, P...>(lua, function);
}

template <bool kFromTop, class R, class... P>
int Invoke(LuaState lua, R (*function)(LuaState, P...)) {
  return Marshal<kFromTop, P...>(
      lua, [=](P... arguments) -> R { return function(lua, std::forward<P>(arguments)...); });
}

template <bool kFromTop, class C, class R, class... P>
int Invoke(LuaState lua, R (C::*method)(P...)) {
  return Marshal<kFromTop, C&, P...>(lua, [=](C& self, P... arguments) -> R {
    return (self.*method)(std::forward<P>(arguments)...);
  });
}

template <bool kFromTop, class C, class R, class... P>
int Invoke(LuaState lua, R (C::*method)(P...) const) {
  return Marshal<kFromTop, C&, P...>(lua, [=](C& self, P... arguments) -> R {
    return (self.*method)(std::forward<P>(arguments)...);
  });
}

/// The script boundary. Lua's own errors are no std::exception, and pass through.
template <auto kFunction, bool kFromTop>
int Boundary(lua_State* native) {
  try {
    return Invoke<kFromTop>(LuaState(native), kFunction);
  } catch (const std::exception& failure) {
    LuaAPI::luaL_error(native, failure.what());
  }
}

}  // namespace entry

template <auto kFunction>
constexpr HostFunction Entry = &entry::Boundary<kFunction, false>;

template <auto kFunction>
constexpr HostFunction EntryFromTop = &entry::Boundary<kFunction, true>;

/// A function under the name that scripts call it by.
struct NamedFunction {
  std::string_view name;
  HostFunction function;
};

}  // namespace client
