#include "script-host/libraries/lua_compress_api.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include <libdeflate.h>

#include "base/immortal.h"
#include "base/log.h"
#include "script-host/libraries/library_values.h"

namespace client {
namespace {

constexpr int kLeastCapacity = 8192;

/// No DEFLATE stream grows by more than this factor, so a larger buffer would be wasted.
constexpr std::size_t kGreatestRatio = 1032;

/// A buffer that belongs to the scripts. They can read only the part that was filled.
struct Output {
  Output(std::unique_ptr<std::uint8_t[]> buffer, std::size_t size)
      : memory(std::move(buffer)), pin({memory.get(), size}) {}

  std::unique_ptr<std::uint8_t[]> memory;
  PinnedBytes pin;
};

/// By address.
auto& LiveOutputs() { return base::Immortal<std::unordered_map<std::int64_t, Output>>(); }

/// Returns the buffer's address.
std::int64_t HandOver(std::unique_ptr<std::uint8_t[]> buffer, std::size_t size) {
  const auto address = reinterpret_cast<std::intptr_t>(buffer.get());
  LiveOutputs().try_emplace(address, std::move(buffer), size);
  return address;
}

std::optional<base::ByteView> ReadInput(LuaState lua) {
  const bool may_be_buffer = lua.ToBoolean(-1);
  if (!may_be_buffer && lua.Type(-4) != LuaType::LUA_TID) return std::nullopt;
  return lua.ToBytes(-4, lua.ToInteger(-3));
}

int Decompress(LuaState lua) {
  const std::optional<base::ByteView> input = ReadInput(lua);
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
      decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!input || !decompressor) {
    base::LogMessage("decompress failed, can't alloc decompressor or input data == 0!");
    lua.PushInteger(0);
    lua.PushInteger(0);
    return 2;
  }

  const std::size_t capacity = std::min<std::size_t>(std::max(lua.ToInteger(-2), kLeastCapacity),
                                                     (input->size() + 1) * kGreatestRatio);
  auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
  std::size_t size = 0;
  if (libdeflate_deflate_decompress(decompressor.get(), input->data(), input->size(), buffer.get(),
                                    capacity, &size) != LIBDEFLATE_SUCCESS) {
    size = 0;
  }
  lua.PushLongId(HandOver(std::move(buffer), size));
  lua.PushInteger(static_cast<int>(size));
  return 2;
}

/// Any address but that of a live buffer is ignored.
void FreeDecomData(Id address, int /*capacity*/) { LiveOutputs().erase(address.value); }

}  // namespace

void LuaCompressAPI::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaCompressAPI",
                            {
                                {"Decompress", Entry<&Decompress>},
                                {"FreeDecomData", EntryFromTop<&FreeDecomData>},
                            });
}

}  // namespace client
