#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/bytes.h"
#include "base/number.h"

struct lua_State;

namespace core {

enum class LuaType {
  LUA_TNONE = -1,
  LUA_TNIL,
  LUA_TBOOLEAN,
  LUA_TLIGHTUSERDATA,  ///< Never reported: light userdata is what ids are made of.
  LUA_TNUMBER,
  LUA_TID,
  LUA_TSTRING,
  LUA_TTABLE,
  LUA_TFUNCTION,
  LUA_TUSERDATA,
  LUA_TTHREAD,
};

enum class ThreadStatus {
  LUA_RESUME_ERROR = -1,
  LUA_OK,
  LUA_YIELD,
  LUA_ERRRUN,
  LUA_ERRSYNTAX,
  LUA_ERRMEM,
  LUA_ERRGCMM,
  LUA_ERRERR,
  LUA_ERRFILE,
};

/// A number as it crosses between host and scripts: signed fixed point, 32 bits of it fraction.
using Fix32 = std::int64_t;

/// A host function that scripts can call. No C++ exception may leave it.
using HostFunction = int (*)(lua_State*);

/// The entries of the script VM, a thin layer over stock Lua 5.1. They do what the Lua manual says
/// of their namesakes, except as noted here, and except that no value a script left on the stack
/// makes them misbehave: an index beyond either end of the stack names no value, and a table
/// operation on what is no table reads nil or does nothing.
///
/// Main thread only.
class LuaAPI {
 public:
  static constexpr int LUA_REGISTRYINDEX = -10000;
  static constexpr int LUA_ENVIRONINDEX = -10001;
  static constexpr int LUA_GLOBALSINDEX = -10002;
  static constexpr int LUA_REFNIL = -1;
  static constexpr int LUA_NOREF = -2;
  static constexpr int kFirstUpvalue = LUA_GLOBALSINDEX - 1;
  static constexpr int kAllResults = -1;

  /// How a script says which kind of value it passes.
  enum class VarType { E_Int, E_Float, E_Double, E_Long, E_Bool, E_String, E_Object };

  // States

  static lua_State* luaL_newstate();
  static void lua_close(lua_State* L);
  static void lua_atpanic(lua_State* L, HostFunction handler);

  /// The standard libraries, with a `math` that gives the same results on every device and a
  /// `require` that also searches the pack, but loads no native module, and the `Buffer` library.
  static void luaL_openlibs(lua_State* L);

  /// One pointer for the host's own use, shared by all threads of a VM. Null at first.
  static void lua_sethostdata(lua_State* L, void* data);
  static void* lua_gethostdata(lua_State* L);

  /// Whether a call on this thread has yet to return.
  static bool lua_isrunning(lua_State* L);

  /// Holds the collector back, for work that makes many objects and frees none, which it would only
  /// trace over and over; lua_resumecollector lets it go on with its cycle, at its pace, from the
  /// memory in use then. False, and nothing done, when the collector is stopped, as scripts can do.
  static bool lua_pausecollector(lua_State* L);
  static void lua_resumecollector(lua_State* L);

  // The stack

  static int lua_gettop(lua_State* L);
  static void lua_settop(lua_State* L, int index);
  static void lua_remove(lua_State* L, int index);
  static void lua_pushvalue(lua_State* L, int index);
  static bool lua_checkstack(lua_State* L, int slots);
  static LuaType lua_type(lua_State* L, int index);

  // Numbers. The conversions saturate, take NaN as 0, and drop what does not fit toward zero.

  static constexpr Fix32 lua_FloatToFix32(float value) { return DoubleToFix32(value); }
  static constexpr Fix32 DoubleToFix32(double value) { return base::Truncate<Fix32>(value * kOne); }
  static constexpr double lua_Fix32ToFloat(Fix32 raw) { return static_cast<double>(raw) / kOne; }
  static constexpr std::int64_t lua_Fix32ToInt(Fix32 raw) { return raw / kOne; }

  static void lua_pushnumber(lua_State* L, Fix32 raw);
  static void lua_pushinteger(lua_State* L, int value);
  static Fix32 lua_tonumber(lua_State* L, int index) { return DoubleToFix32(NumberAt(L, index)); }

  // 64-bit integers. An id is a value of its own type, equal by value and fit for a table key.
  // A long is a userdata that holds the integer's eight bytes.

  static void lua_pushID(lua_State* L, std::int64_t id);
  static std::int64_t lua_toID(lua_State* L, int index);  ///< 0 for what is no id.
  static void lua_pushlong(lua_State* L, std::int64_t value);
  static std::optional<std::int64_t> lua_tolong(lua_State* L, int index);

  // Other values

  static void lua_pushnil(lua_State* L);
  static void lua_pushboolean(lua_State* L, bool value);
  static void lua_pushstring(lua_State* L, std::string_view text);
  static void lua_pushcclosure(lua_State* L, HostFunction function, int upvalues);
  static bool lua_toboolean(lua_State* L, int index);

  /// A closure over one host pointer, which the running function gets back from lua_tocontext.
  static void lua_pushcontextclosure(lua_State* L, HostFunction function, const void* context);
  static const void* lua_tocontext(lua_State* L);

  /// Empty for what is neither a text nor a number. It lasts while the value is on the stack.
  static std::string_view lua_tolstring(lua_State* L, int index);

  /// The bytes at the value's address: those of a buffer, of a long, or of the pinned memory that
  /// an id points into. Nothing for a value without an address. They last until scripts run again.
  static std::optional<base::ByteView> lua_topointer(lua_State* L, int index);

  /// Pushes a new userdata that holds a default `T`, which is never destructed.
  template <class T>
  static T& lua_newuserdata(lua_State* L) {
    auto* const block = static_cast<Block<T>*>(NewBlock(L, sizeof(Block<T>)));
    return std::construct_at(block)->value;
  }

  /// The `T` in a userdata that was made for one. Null for any other value.
  template <class T>
  static T* lua_touserdata(lua_State* L, int index) {
    auto* const block = static_cast<Block<T>*>(BlockOfSize(L, index, sizeof(Block<T>)));
    return block && block->tag == &tag_of<T> ? &block->value : nullptr;
  }

  /// For a host function whose arguments are numbers, after a userdata made for a `T` unless
  /// `self` is null, and which scripts call by the thousand each frame: in one call, the running
  /// closure's context, as lua_tocontext gives it; in `self` what lua_touserdata<T> gives for
  /// index 1; and in `numbers` the arguments from stack index `first` (1 or more) on, each as
  /// lua_tonumber gives it, back as a double. A missing argument, or one that is no number, reads
  /// as 0.
  template <class T>
  static const void* lua_tonumbercall(lua_State* L, T** self, int first,
                                      std::span<double> numbers) {
    void* block = nullptr;
    const void* const context =
        ReadNumberCall(L, self ? sizeof(Block<T>) : 0, &block, first, numbers);
    auto* const held = static_cast<Block<T>*>(block);
    if (self) *self = held && held->tag == &tag_of<T> ? &held->value : nullptr;
    return context;
  }

  // Tables

  static void lua_createtable(lua_State* L, int elements, int fields);
  static std::size_t lua_objlen(lua_State* L, int index);
  static void lua_rawgeti(lua_State* L, int index, int n);
  static void lua_rawseti(lua_State* L, int index, int n);
  static bool lua_setmetatable(lua_State* L, int index);

  /// These never raise: the error of a metamethod is logged, and the field then reads as nil.
  static void lua_getfield(lua_State* L, int index, std::string_view key);
  static void lua_setfield(lua_State* L, int index, std::string_view key);

  static int luaL_ref(lua_State* L, int table);
  static void luaL_unref(lua_State* L, int table, int reference);

  // Chunks, calls and errors. Every chunk that the VM loads, through these or the scripts' own
  // loaders, must be source text: a precompiled one is a LUA_ERRSYNTAX.

  static ThreadStatus luaL_loadstring(lua_State* L, std::string_view text);

  /// As luaL_loadfile, for the script that the open pack holds under a relative path.
  static ThreadStatus luaL_loadpak(lua_State* L, std::string_view name);

  static ThreadStatus lua_pcall(lua_State* L, int arguments, int results);

  /// Pushes the position of the innermost running script function ("file:line"), or nil.
  static void lua_geterror_info(lua_State* L);

  /// Raises a script error from within a host function, with the caller's position in front.
  [[noreturn]] static void luaL_error(lua_State* L, std::string_view message);

 private:
  static constexpr Fix32 kOne = Fix32{1} << 32;

  // Scripts cannot write to a userdata, so a tag in front tells ours apart, whatever its metatable.
  template <class T>
  static inline char tag_of;
  template <class T>
  struct Block {
    const void* tag = &tag_of<T>;
    T value{};
  };

  static double NumberAt(lua_State* L, int index);
  static void* NewBlock(lua_State* L, std::size_t size);
  static void* BlockOfSize(lua_State* L, int index, std::size_t size);
  /// The context; the block of `size` bytes at index 1 in `block`, unless `size` is 0.
  static const void* ReadNumberCall(lua_State* L, std::size_t size, void** block, int first,
                                    std::span<double> numbers);
};

}  // namespace core
