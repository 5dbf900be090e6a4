#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "script-host/vm/lua_values.h"

namespace client {

/// Keeps a script value, usually a table, alive for the host, and calls into it.
///
///   LuaRef table = LuaRef::Global("Client");
///   table.CallStatic("FuncUIOpen", other_table, 3);          // Client.FuncUIOpen(other_table, 3)
///   int rows = table.CallMethod<int>("Count").value_or(0);   // Client:Count()
///
/// It is a registry reference that remembers its VM. Once another VM is the current one it is
/// inert, like an empty one: it tests false, reads as nil, calls nothing and releases nothing.
///
/// Every operation leaves the script stack as it found it. A call logs a script error and skips a
/// missing function; the script may reset or destroy this reference meanwhile. Arguments and
/// results cross as LuaState::Push and LuaState::To say.
class LuaRef {
 public:
  LuaRef() = default;
  LuaRef(const LuaRef& other);
  LuaRef(LuaRef&& other) noexcept : vm_(std::exchange(other.vm_, kNoVm)), index_(other.index_) {}
  ~LuaRef() { Reset(); }
  LuaRef& operator=(LuaRef other) noexcept;

  // Each of these is empty for nil.
  static LuaRef Take(LuaState lua);  ///< Pops the top value.
  static LuaRef At(LuaState lua, int index);
  static LuaRef Global(std::string_view name);
  static LuaRef NewTable();

  explicit operator bool() const { return vm_ == current_vm_; }
  void Reset();

  /// Whether it refers to a value of a VM that has been replaced.
  bool is_stale() const { return vm_ != kNoVm && vm_ != current_vm_; }

  /// The place in the registry, or -1.
  int index() const { return *this ? index_ : LuaAPI::LUA_REFNIL; }

  /// Refers to the value at that place, for scripts that hand references on as numbers.
  void SetIndex(int reference);

  void Push(LuaState lua) const;

  /// Whether the field is anything but nil.
  bool Has(std::string_view field) const;

  /// A field, by default as another reference. `T()` when this one is empty.
  template <class T = LuaRef>
  T Get(std::string_view field) const {
    if (!*this) return T();
    const LuaState lua = CurrentState();
    const StackGuard guard(lua);
    Push(lua);
    lua.GetField(-1, field);
    return lua.To<T>(-1);
  }

  template <class T>
  void Set(std::string_view field, const T& value) const {
    if (!*this) return;
    const LuaState lua = CurrentState();
    const StackGuard guard(lua);
    Push(lua);
    lua.Push(value);
    lua.SetField(-2, field);
  }

  /// table:name(args...)
  template <class R = void, class... Args>
  CallResult<R> CallMethod(std::string_view name, const Args&... args) const {
    return *this ? CurrentState().LuaFuncCall<R>(*this, name, args...) : CallResult<R>();
  }

  /// table.name(args...)
  template <class R = void, class... Args>
  CallResult<R> CallStatic(std::string_view name, const Args&... args) const {
    return *this ? CurrentState().LuaStaticFuncCall<R>(*this, name, args...) : CallResult<R>();
  }

  /// As CallStatic, for a function that must be there: a missing one is logged as a failed call.
  template <class... Args>
  void CallRequired(std::string_view name, const Args&... args) const {
    if (!*this) return;
    const LuaState lua = CurrentState();
    const StackGuard guard(lua);
    Push(lua);
    lua.GetField(-1, name);
    LuaState::NameNextCall(HostCall{.table = index_, .function = name});
    lua.CallTop(args...);
  }

  /// Calls the value itself.
  template <class R = void, class... Args>
  CallResult<R> Call(const Args&... args) const {
    if (!*this) return {};
    const LuaState lua = CurrentState();
    const StackGuard guard(lua);
    Push(lua);
    return lua.CallTop<R>(args...);
  }

 private:
  friend class LuaInstance;

  static constexpr std::uint32_t kNoVm = 0;

  static LuaState CurrentState();

  static inline std::uint32_t current_vm_ = kNoVm + 1;  // Moves on with every change of VM.

  std::uint32_t vm_ = kNoVm;
  int index_ = LuaAPI::LUA_REFNIL;
};

/// A referenced script value where only an Any will do. It crosses as that value.
struct LuaObject {
  LuaRef Index;
};

/// The same for several. It crosses as a new table with the values at the keys 1, 2, ...
struct LuaTableObject {
  std::vector<LuaRef> IndexList;
};

template <class R, class... Args>
CallResult<R> LuaState::LuaFuncCall(const LuaRef& table, std::string_view name,
                                    const Args&... args) const {
  return LuaStaticFuncCall<R>(table, name, table, args...);
}

template <class R, class... Args>
CallResult<R> LuaState::LuaStaticFuncCall(const LuaRef& table, std::string_view name,
                                          const Args&... args) const {
  const StackGuard guard(*this);
  if (!LuaGetFunc(table, name)) return CallResult<R>();
  NameNextCall(HostCall{.table = table.index(), .function = name});
  return CallTop<R>(args...);
}

template <class R, class... Args>
CallResult<R> LuaState::SimpleLuaFuncCall(std::string_view table_name,
                                          std::string_view function_name,
                                          const Args&... args) const {
  const StackGuard guard(*this);
  GetGlobal(table_name);
  GetField(-1, function_name);
  if (IsNil(-1)) return CallResult<R>();
  NameNextCall(HostCall{.table_name = table_name, .function = function_name});
  return CallTop<R>(args...);
}

}  // namespace client
