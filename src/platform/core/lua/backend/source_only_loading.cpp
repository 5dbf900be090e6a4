// Lua 5.1 has no verifier for precompiled chunks: a crafted one corrupts memory as it runs. So the
// loaders that scripts reach with bytes from anywhere take source text only. The pack's own chunks
// come through luaL_loadpak and `require`, and may stay precompiled: the pack holds only what the
// game's maker signed.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/lua/backend/stock_lua.h"

namespace core {
namespace {

// Lua tells a precompiled chunk from source by this first byte alone.
constexpr char kBinaryMark = LUA_SIGNATURE[0];
constexpr const char* kRefusal = "attempt to load a binary chunk: only source text is loaded";

// Slot of the stack in which the reader of `load` keeps its latest piece from the collector.
constexpr int kPieceSlot = 3;

bool IsBinary(std::string_view chunk) { return !chunk.empty() && chunk.front() == kBinaryMark; }

/// What a failed load gives: nil and the message that is on the stack.
int Failed(lua_State* L) {
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

int Refused(lua_State* L) {
  lua_pushstring(L, kRefusal);
  return Failed(L);
}

int Loaded(lua_State* L, int status) { return status == 0 ? 1 : Failed(L); }

int LoadString(lua_State* L) {
  std::size_t size = 0;
  const char* const text = luaL_checklstring(L, 1, &size);
  const char* const chunk_name = luaL_optstring(L, 2, text);
  if (IsBinary({text, size})) return Refused(L);
  return Loaded(L, luaL_loadbuffer(L, text, size, chunk_name));
}

struct PieceReader {
  bool started = false;
  bool binary = false;
};

// As the stock reader, but it ends the chunk at once when the first bytes are precompiled.
const char* ReadPiece(lua_State* L, void* data, std::size_t* size) {
  auto& reader = *static_cast<PieceReader*>(data);
  luaL_checkstack(L, 2, "too many nested functions");
  lua_pushvalue(L, 1);
  lua_call(L, 0, 1);
  *size = 0;
  if (lua_isnil(L, -1)) return nullptr;
  if (!lua_isstring(L, -1)) luaL_error(L, "reader function must return a string");
  lua_replace(L, kPieceSlot);
  const char* const piece = lua_tolstring(L, kPieceSlot, size);
  if (!reader.started && *size > 0) {
    reader.started = true;
    reader.binary = piece[0] == kBinaryMark;
  }
  if (reader.binary) *size = 0;
  return piece;
}

int Load(lua_State* L) {
  const char* const chunk_name = luaL_optstring(L, 2, "=(load)");
  luaL_checktype(L, 1, LUA_TFUNCTION);
  lua_settop(L, kPieceSlot);
  PieceReader reader;
  const int status = lua_load(L, ReadPiece, &reader, chunk_name);
  if (!reader.binary) return Loaded(L, status);
  lua_pop(L, 1);
  return Refused(L);
}

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Loads a file, or standard input for no name, as luaL_loadfile does: a first line that starts
/// with '#' is skipped, and its line still counts.
int LoadFile(lua_State* L, const char* path) {
  const std::string chunk_name = path ? std::string("@") + path : "=stdin";
  std::FILE* const opened = path ? std::fopen(path, "rb") : stdin;
  const OpenFile file(path ? opened : nullptr, std::fclose);  // Standard input stays open.
  if (!opened) {
    lua_pushfstring(L, "cannot open %s", chunk_name.c_str() + 1);
    return LUA_ERRFILE;
  }
  std::string text;
  char block[4096];
  while (const std::size_t count = std::fread(block, 1, sizeof block, opened)) {
    text.append(block, count);
  }
  if (std::ferror(opened)) {
    lua_pushfstring(L, "cannot read %s", chunk_name.c_str() + 1);
    return LUA_ERRFILE;
  }
  if (text.starts_with('#')) text.erase(0, std::min(text.find('\n'), text.size()));
  if (IsBinary(text)) {
    lua_pushfstring(L, "%s: %s", chunk_name.c_str() + 1, kRefusal);
    return LUA_ERRFILE;
  }
  return luaL_loadbuffer(L, text.data(), text.size(), chunk_name.c_str());
}

int LoadFileFunction(lua_State* L) { return Loaded(L, LoadFile(L, luaL_optstring(L, 1, nullptr))); }

int DoFile(lua_State* L) {
  const char* const path = luaL_optstring(L, 1, nullptr);
  const int base = lua_gettop(L);
  if (LoadFile(L, path) != 0) lua_error(L);
  lua_call(L, 0, LUA_MULTRET);
  return lua_gettop(L) - base;
}

}  // namespace

void OpenSourceOnlyLoading(lua_State* L) {
  constexpr luaL_Reg kLoaders[] = {{"loadstring", LoadString},
                                   {"load", Load},
                                   {"loadfile", LoadFileFunction},
                                   {"dofile", DoFile}};
  for (const luaL_Reg& loader : kLoaders) lua_register(L, loader.name, loader.func);
}

}  // namespace core
