// The global `Buffer`, with which scripts build and read message bodies: see docs/scripting.md.

#include <cstring>
#include <limits>

#include "platform/core/lua/backend/stock_lua.h"

namespace core {
namespace {

constexpr char kMetatableName[] = "Buffer";
constexpr std::size_t kMaxSize = 64 << 20;

struct Buffer {
  base::Bytes bytes;
  std::size_t position = 0;  ///< Where the next read starts. Writes always append.
};

Buffer& CheckBuffer(lua_State* L) {
  Buffer* const buffer = LuaAPI::lua_touserdata<Buffer>(L, 1);
  if (!buffer) luaL_typerror(L, 1, kMetatableName);
  return *buffer;
}

/// A length or an offset of at most `limit`.
std::size_t CheckSize(lua_State* L, int index, std::size_t limit) {
  const double size = luaL_checknumber(L, index);
  luaL_argcheck(L, size >= 0 && size <= static_cast<double>(limit), index, "out of range");
  return static_cast<std::size_t>(size);
}

void Append(lua_State* L, Buffer& buffer, base::ByteView bytes) {
  if (bytes.size() > kMaxSize - buffer.bytes.size()) luaL_error(L, "the buffer is full");
  base::ByteWriter(buffer.bytes).Append(bytes);
}

base::ByteView Take(lua_State* L, Buffer& buffer, std::size_t size) {
  if (size > buffer.bytes.size() - buffer.position) luaL_error(L, "read past the buffer's end");
  buffer.position += size;
  return base::ByteView(buffer.bytes).subspan(buffer.position - size, size);
}

Buffer& PushBuffer(lua_State* L) {
  Buffer& buffer = LuaAPI::lua_newuserdata<Buffer>(L);
  luaL_getmetatable(L, kMetatableName);
  LuaAPI::lua_setmetatable(L, -2);
  return buffer;
}

base::ByteView CheckText(lua_State* L, int index) {
  luaL_checkstring(L, index);
  return base::AsBytes(LuaAPI::lua_tolstring(L, index));
}

int New(lua_State* L) {
  const base::ByteView text = lua_isnoneornil(L, 1) ? base::ByteView() : CheckText(L, 1);
  Append(L, PushBuffer(L), text);
  return 1;
}

int Copy(lua_State* L) {
  lua_settop(L, 2);
  Buffer& copy = PushBuffer(L);  // First, since it may run finalizers, which are scripts.
  const base::ByteView source = LuaAPI::lua_topointer(L, 1).value_or(base::ByteView());
  Append(L, copy, source.first(CheckSize(L, 2, source.size())));
  return 1;
}

template <class T>
T CheckValue(lua_State* L, int index) {
  if constexpr (std::is_floating_point_v<T>) {
    // CPUs make NaNs of either sign, and keep or drop the payload: one NaN has the same bytes
    // everywhere.
    const T value = static_cast<T>(luaL_checknumber(L, index));
    return value == value ? value : std::numeric_limits<T>::quiet_NaN();
  } else {
    if (lua_islightuserdata(L, index)) return static_cast<T>(LuaAPI::lua_toID(L, index));
    if (const auto boxed = LuaAPI::lua_tolong(L, index)) return static_cast<T>(*boxed);
    return static_cast<T>(base::Truncate<std::int64_t>(luaL_checknumber(L, index)));
  }
}

template <class T>
int Write(lua_State* L) {
  Buffer& buffer = CheckBuffer(L);
  const T value = CheckValue<T>(L, 2);
  Append(L, buffer, {reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
  lua_settop(L, 1);
  return 1;
}

template <class T>
int Read(lua_State* L) {
  const T value = base::ByteReader(Take(L, CheckBuffer(L), sizeof(T))).Read<T>();
  if constexpr (std::is_same_v<T, std::int64_t>) {
    LuaAPI::lua_pushID(L, value);
  } else {
    lua_pushnumber(L, value);
  }
  return 1;
}

int WriteBytes(lua_State* L) {
  Append(L, CheckBuffer(L), CheckText(L, 2));
  lua_settop(L, 1);
  return 1;
}

/// Pushes through a copy: making a text may run a finalizer that changes the buffer.
int PushBytes(lua_State* L, base::ByteView bytes) {
  LuaAPI::lua_pushstring(L, base::AsText(base::ToBytes(bytes)));
  return 1;
}

int ReadBytes(lua_State* L) {
  Buffer& buffer = CheckBuffer(L);
  return PushBytes(L, Take(L, buffer, CheckSize(L, 2, kMaxSize)));
}

int ToString(lua_State* L) { return PushBytes(L, CheckBuffer(L).bytes); }

int PushSize(lua_State* L, std::size_t size) {
  lua_pushinteger(L, static_cast<lua_Integer>(size));
  return 1;
}

int Length(lua_State* L) { return PushSize(L, CheckBuffer(L).bytes.size()); }
int Position(lua_State* L) { return PushSize(L, CheckBuffer(L).position); }

int Remaining(lua_State* L) {
  const Buffer& buffer = CheckBuffer(L);
  return PushSize(L, buffer.bytes.size() - buffer.position);
}

int Seek(lua_State* L) {
  Buffer& buffer = CheckBuffer(L);
  buffer.position = CheckSize(L, 2, buffer.bytes.size());
  return 0;
}

/// Also the finalizer: an empty buffer owns no memory, and is still fit for use.
int Clear(lua_State* L) {
  CheckBuffer(L) = Buffer();
  return 0;
}

constexpr luaL_Reg kFunctions[] = {
    {"New", New},
    {"Copy", Copy},
    {"WriteInt8", Write<std::int8_t>},
    {"WriteUInt8", Write<std::uint8_t>},
    {"WriteInt16", Write<std::int16_t>},
    {"WriteUInt16", Write<std::uint16_t>},
    {"WriteInt32", Write<std::int32_t>},
    {"WriteUInt32", Write<std::uint32_t>},
    {"WriteInt64", Write<std::int64_t>},
    {"WriteFloat", Write<float>},
    {"WriteDouble", Write<double>},
    {"WriteBytes", WriteBytes},
    {"ReadInt8", Read<std::int8_t>},
    {"ReadUInt8", Read<std::uint8_t>},
    {"ReadInt16", Read<std::int16_t>},
    {"ReadUInt16", Read<std::uint16_t>},
    {"ReadInt32", Read<std::int32_t>},
    {"ReadUInt32", Read<std::uint32_t>},
    {"ReadInt64", Read<std::int64_t>},
    {"ReadFloat", Read<float>},
    {"ReadDouble", Read<double>},
    {"ReadBytes", ReadBytes},
    {"ToString", ToString},
    {"Length", Length},
    {"Position", Position},
    {"Remaining", Remaining},
    {"Seek", Seek},
    {"Clear", Clear},
    {nullptr, nullptr},
};

constexpr luaL_Reg kMetamethods[] = {{"__len", Length}, {"__gc", Clear}, {nullptr, nullptr}};

}  // namespace

void OpenBufferLibrary(lua_State* L) {
  luaL_newmetatable(L, kMetatableName);
  luaL_register(L, nullptr, kMetamethods);
  luaL_register(L, "Buffer", kFunctions);
  lua_setfield(L, -2, "__index");
  lua_pop(L, 1);
}

const base::Bytes* ToBuffer(lua_State* L, int index) {
  const Buffer* const buffer = LuaAPI::lua_touserdata<Buffer>(L, index);
  return buffer ? &buffer->bytes : nullptr;
}

}  // namespace core
