#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/any.h"
#include "base/bytes.h"
#include "platform/core/lua/lua_api.h"
#include "platform/core/lua/pinned_bytes.h"

namespace client {

using core::HostFunction;
using core::LuaAPI;
using core::LuaType;
using core::PinnedBytes;
using core::ThreadStatus;

class LuaRef;

/// What a call into the scripts gives back: whether it ran without error or, when a result of type
/// `R` is asked for, that result. Empty when the function is missing or failed.
template <class R>
using CallResult = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;

/// A function as the host found it: a field of a table, which is a registry reference or a
/// global's name.
struct HostCall {
  int table = LuaAPI::LUA_REFNIL;
  std::string_view table_name;
  std::string_view function;
};

/// A handle on one thread of a script VM, through which every value crosses. It is one pointer:
/// pass it by value. A host function works on the one it is called with, so that it serves
/// coroutines too; other host code takes LuaInstance::instance().Get(), and does not keep it.
///
/// No operation raises a script error, so all are safe outside a protected call. Most host code
/// needs little of this class: see LuaRef for calling scripts, and Entry for being called by them.
///
/// Main thread only.
class LuaState {
 public:
  explicit LuaState(lua_State* native) : m_lua(native) {}

  /// A new VM, whose panic handler logs. It lives until Close.
  static LuaState NewState();
  void L_OpenLibs() const { LuaAPI::luaL_openlibs(m_lua); }
  void Close() const { LuaAPI::lua_close(m_lua); }
  lua_State* GetLuaPtr() const { return m_lua; }

  // The stack and tables. An index beyond either end of the stack names no value, and a field of
  // what is no table reads as nil.

  int GetTop() const { return LuaAPI::lua_gettop(m_lua); }
  void SetTop(int index) const { LuaAPI::lua_settop(m_lua, index); }
  void Pop(int count = 1) const { SetTop(-count - 1); }
  void PushValue(int index) const { LuaAPI::lua_pushvalue(m_lua, index); }
  void Remove(int index) const { LuaAPI::lua_remove(m_lua, index); }
  LuaType Type(int index) const { return LuaAPI::lua_type(m_lua, index); }
  bool IsNil(int index) const { return Type(index) == LuaType::LUA_TNIL; }
  bool IsNoneOrNil(int index) const { return Type(index) <= LuaType::LUA_TNIL; }
  bool IsTable(int index) const { return Type(index) == LuaType::LUA_TTABLE; }

  /// Makes room to push that many values. Throws Error when the stack can grow no further.
  void Reserve(int slots) const;

  void NewTable() const { LuaAPI::lua_createtable(m_lua, 0, 0); }
  void GetField(int index, std::string_view key) const { LuaAPI::lua_getfield(m_lua, index, key); }
  void SetField(int index, std::string_view key) const { LuaAPI::lua_setfield(m_lua, index, key); }
  void RawGetI(int index, int n) const { LuaAPI::lua_rawgeti(m_lua, index, n); }
  void RawSetI(int index, int n) const { LuaAPI::lua_rawseti(m_lua, index, n); }
  void GetGlobal(std::string_view name) const { GetField(LuaAPI::LUA_GLOBALSINDEX, name); }
  void SetGlobal(std::string_view name) const { SetField(LuaAPI::LUA_GLOBALSINDEX, name); }
  bool SetMetaTable(int index) const { return LuaAPI::lua_setmetatable(m_lua, index); }

  /// Bare references, which know nothing of their VM. To keep a value, use a LuaRef.
  int L_Ref(int table) const { return LuaAPI::luaL_ref(m_lua, table); }
  void L_Unref(int table, int& reference) const;

  // Pushing

  void PushNil() const { LuaAPI::lua_pushnil(m_lua); }
  void PushBoolean(bool value) const { LuaAPI::lua_pushboolean(m_lua, value); }
  void PushInteger(int value) const { LuaAPI::lua_pushinteger(m_lua, value); }
  void PushString(std::string_view text) const { LuaAPI::lua_pushstring(m_lua, text); }
  void PushLongId(std::int64_t id) const { LuaAPI::lua_pushID(m_lua, id); }
  void PushLongInterger(std::int64_t value) const { LuaAPI::lua_pushlong(m_lua, value); }

  /// Narrows to single precision first.
  void PushNumber(double value) const {
    LuaAPI::lua_pushnumber(m_lua, LuaAPI::lua_FloatToFix32(static_cast<float>(value)));
  }

  /// Moves the bits unconverted; ToRawNumber gives them back.
  void PushRawNumber(int bits) const { LuaAPI::lua_pushnumber(m_lua, bits); }

  /// Takes its upvalues from the top of the stack.
  void PushLuaClosure(HostFunction function, int upvalues = 0) const {
    LuaAPI::lua_pushcclosure(m_lua, function, upvalues);
  }

  /// By the value's run-time kind. Knows LuaObject and LuaTableObject.
  void PushObj(const Any& value) const;

  /// By the value's static type: whatever an Any can hold, an optional of that, a LuaRef, or
  /// PinnedBytes (as their address), or any type with a `Push(LuaState)`. Defined in lua_values.h.
  template <class T>
  void Push(const T& value) const;

  /// Pushes a new userdata that keeps the object alive, with the class table of its exact class as
  /// the metatable. Pushes nil and returns false for null, and, with an error line, for a class
  /// that this VM has not published.
  bool NewClassUserData(HostObject* object) const;
  bool NewTypeClassUserData(HostObject* object, const base::TypeInfo& type) const;

  /// A userdata without methods, for what scripts only carry and hand back.
  void NewUserDataWithGC(HostObject* object) const;

  /// Pushes the address of the bytes as an id. Scripts can read them while the result lives.
  [[nodiscard]] PinnedBytes NewUnManageMem(base::ByteView bytes) const;

  /// The collection hook. Called again, or on any other value, it does nothing.
  static int GC(lua_State* native);

  // Reading. A value of another kind reads as false, 0, the empty text or null.

  bool ToBoolean(int index) const { return LuaAPI::lua_toboolean(m_lua, index); }
  double ToNumber(int index) const { return LuaAPI::lua_Fix32ToFloat(ToFix32(index)); }
  int ToInteger(int index) const {
    return static_cast<int>(LuaAPI::lua_Fix32ToInt(ToFix32(index)));
  }
  int ToRawNumber(int index) const { return static_cast<int>(ToFix32(index)); }
  std::int64_t ReadLongId(int index) const { return LuaAPI::lua_toID(m_lua, index); }

  /// Up to the first zero byte. The view lasts while the value is on the stack.
  std::string ToString(int index) const { return std::string(ToStringView(index)); }
  std::string_view ToStringView(int index) const;

  /// The long of PushLongInterger; -1 for any other value.
  std::int64_t ReadLongFromUnManaged(int index) const {
    return LuaAPI::lua_tolong(m_lua, index).value_or(-1);
  }

  /// The first `length` bytes of a buffer or of pinned memory. Nothing for a value without an
  /// address. Throws Error for a length that is negative or more than there is. The view lasts
  /// until scripts run again.
  std::optional<base::Bytes> CopyBytesFromUnManaged(int index, int length) const;
  std::optional<base::ByteView> ToBytes(int index, int length) const;

  /// The object or box that a userdata holds. It may have been destroyed.
  HostObject* ToUserDataObject(int index) const {
    HostObject** const held = LuaAPI::lua_touserdata<HostObject*>(m_lua, index);
    return held ? *held : nullptr;
  }

  std::vector<int> ToIntArray(int index) const;
  std::vector<float> ToFloatArray(int index) const;
  std::vector<std::string> ToStringArray(int index) const;
  Any GetObjByType(LuaAPI::VarType type, int index) const;

  /// By static type; defined in lua_values.h.
  ///
  ///   bool, numbers, enumerations, texts   as the reads above
  ///   std::int64_t                         an id or a long; 0 for a plain number
  ///   Handle<T>, Ref<T>                    empty for nil or destroyed; throws for another class
  ///   a value struct                       a copy; throws for nil or another class
  ///   std::optional<T>                     nothing for a nil, but a `T` for a missing value
  ///   Any, LuaRef                          any value
  ///   a type with a static At(lua, index)  what that gives
  template <class T>
  T To(int index) const;

  /// The live object, or the struct inside a value userdata. Throws Error for anything else.
  template <class T>
  T& Check(int index) const;

  /// The same by description: the live object of that class or a derived one, or the box.
  HostObject& CheckInstance(int index, const base::TypeInfo& type) const;

  // Calls. Script errors are logged, and never reach the caller.

  /// Whether or not it fails, `results` values take the place of the function and its arguments.
  /// After a failure the first is the error value, and the others are nil. The log of a failure
  /// names the function, when the call was named.
  ThreadStatus PCall(int arguments, int results) const;

  /// Names the function that the next PCall calls.
  static void NameNextCall(HostCall call) { next_call_ = call; }

  /// Run a script of the pack, or a text. The chunk's results are dropped. A text that comes from
  /// a file can be given the file's name, which its errors then begin with ("assets/x:7: ...").
  ThreadStatus L_DoFile(std::string_view name) const;
  ThreadStatus L_DoString(std::string_view text) const;
  ThreadStatus L_DoString(std::string_view text, std::string_view file) const;

  /// Pushes the table and then its field. False, with nothing pushed, when either is missing.
  bool LuaGetFunc(const LuaRef& table, std::string_view name) const;

  /// Call a table's function with the table as self, or without. A missing one is skipped. They
  /// leave the stack as it was. Defined in lua_ref.h.
  template <class R = void, class... Args>
  CallResult<R> LuaFuncCall(const LuaRef& table, std::string_view name, const Args&... args) const;
  template <class R = void, class... Args>
  CallResult<R> LuaStaticFuncCall(const LuaRef& table, std::string_view name,
                                  const Args&... args) const;

  /// As LuaStaticFuncCall, for a global table.
  template <class R = void, class... Args>
  CallResult<R> SimpleLuaFuncCall(std::string_view table_name, std::string_view function_name,
                                  const Args&... args) const;

  /// Calls the function at the top, which it pops, with these arguments.
  template <class R = void, class... Args>
  CallResult<R> CallTop(const Args&... args) const;

  /// Within a host function: the stack text with the script's position at its end, which stays on
  /// the stack. Empty when no script is running.
  std::string ErrorInfo() const;

 private:
  core::Fix32 ToFix32(int index) const { return LuaAPI::lua_tonumber(m_lua, index); }

  /// "Client.EscapeBtnOnClick": the table by the global that holds it or its class, if any.
  std::string NameOf(const HostCall& call) const;

  /// Runs the chunk that a load pushed, or logs the load's error.
  ThreadStatus Run(ThreadStatus loaded) const;

  static inline HostCall next_call_;  // Taken by the next PCall, so that no other gets it.

  lua_State* m_lua;
};

/// Makes room for a few values, and puts the top of the stack back when the scope is left.
class [[nodiscard]] StackGuard {
 public:
  explicit StackGuard(LuaState lua) : lua_(lua), top_(lua.GetTop()) { lua.Reserve(kRoom); }
  ~StackGuard() { lua_.SetTop(top_); }
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;

 private:
  static constexpr int kRoom = 32;

  LuaState lua_;
  int top_;
};

}  // namespace client
