#pragma once

#include <cstdint>
#include <string_view>

#include "base/error.h"
#include "script-host/vm/lua_wrapper.h"

// Parameter and result types for the ways of crossing that only the libraries have.

namespace client {

/// A 64-bit integer as a userdata. Anything else reads as -1.
struct Long {
  std::int64_t value;

  static Long At(LuaState lua, int index) { return {lua.ReadLongFromUnManaged(index)}; }
  void Push(LuaState lua) const { lua.PushLongInterger(value); }
};

/// A 64-bit integer as the VM's own type. Anything else reads as 0.
struct Id {
  std::int64_t value;

  static Id At(LuaState lua, int index) { return {lua.ReadLongId(index)}; }
  void Push(LuaState lua) const { lua.PushLongId(value); }
};

/// A 64-bit integer as a decimal text. A missing text reads as 0; any other is a script error.
struct Decimal {
  std::int64_t value;

  static Decimal At(LuaState lua, int index) {
    if (lua.IsNoneOrNil(index)) return {0};
    const std::string_view text = lua.ToStringView(index);
    const std::optional<std::int64_t> parsed = base::ParseInt64(text);
    if (!parsed) base::Fail("\"{}\" is no 64-bit integer", text);
    return {*parsed};
  }
};

/// A struct without its class table: scripts can only hand it back.
template <class T>
struct Carried {
  T value;

  void Push(LuaState lua) const { lua.NewUserDataWithGC(Any(value).object()); }
};

// 64-bit arithmetic that wraps round.

inline std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + b);
}

inline std::int64_t WrappingSubtract(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - b);
}

/// Toward zero; 0 for a divisor of 0.
inline std::int64_t WrappingDivide(std::int64_t a, std::int64_t b) {
  if (b == -1) return WrappingSubtract(0, a);
  return b == 0 ? 0 : a / b;
}

}  // namespace client
