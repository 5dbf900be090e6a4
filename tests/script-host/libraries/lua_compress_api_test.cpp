/*
 * Inflates raw deflate data through the script library and checks sizes, limits and ownership of
 * the result. Deflate makes the input, and Inflate pins it, runs the script call and reads the
 * output by its address. The script side owns that output and has to free it.
 */
#include "script-host/libraries/lua_compress_api.h"

#include <libdeflate.h>

#include "support/script/library_test.h"

namespace client {
namespace {

base::Bytes Deflate(const std::string& text) {
  libdeflate_compressor* const compressor = libdeflate_alloc_compressor(12);
  // Sized for the worst case first, then cut to the length really written.
  base::Bytes packed(libdeflate_deflate_compress_bound(compressor, text.size()));
  packed.resize(libdeflate_deflate_compress(compressor, text.data(), text.size(), packed.data(),
                                            packed.size()));
  libdeflate_free_compressor(compressor);
  return packed;
}

class Inflating : public test::LibraryTest {
 protected:
  Inflating() { LuaCompressAPI::RegisterToLua(vm.lua()); }

  /// What a script can read of the result, which it then frees, twice.
  std::string Inflate(const base::Bytes& input, int capacity) {
    const PinnedBytes pin(input);
    vm.SetGlobal("input", pin);
    vm.Run(fmt::format("out, size = LuaCompressAPI.Decompress(input, {}, {}, false)", input.size(),
                       capacity));
    const auto address = vm.Eval<std::int64_t>("out");
    // The text is copied out before the script frees the memory behind it. The lookup has to
    // succeed for empty results too, so even damaged data yields an address that can be freed.
    const std::string text(base::AsText(PinnedBytes::Find(address).value()));
    EXPECT_EQ(vm.Eval<int>("size"), text.size());

    vm.Run("for _ = 1, 2 do LuaCompressAPI.FreeDecomData(out, 0) end");
    EXPECT_FALSE(PinnedBytes::Find(address));
    return text;
  }
};

TEST_F(Inflating, FillsUpToTheCapacityOrNotAtAll) {
  const std::string fits(8192, 'a');
  const std::string huge(1 << 22, 'a');
  // A capacity of zero or less stands for 8192 bytes: exactly that many fit, and one more gives an
  // empty result instead of a cut one.
  EXPECT_EQ(Inflate(Deflate(fits), 0), fits);
  EXPECT_EQ(Inflate(Deflate(fits + "b"), -5), "");
  // Compared inside EXPECT_TRUE so that a failure does not print four megabytes of text.
  EXPECT_TRUE(Inflate(Deflate(huge), INT32_MAX) == huge);
  EXPECT_EQ(Inflate(Deflate(""), 100), "");
  EXPECT_EQ(Inflate({0xFF, 0xFF, 0xFF}, 100), "");
}

TEST_F(Inflating, ReadsOnlyWhatScriptsMayRead) {
  const base::Bytes packed = Deflate("text");
  const PinnedBytes pin(packed);
  vm.SetGlobal("input", pin);
  vm.SetGlobal("wild", std::int64_t{4096});
  // Neither address came from Decompress, so freeing them must do nothing. The input stays pinned,
  // and reading beyond its end raises below, while an address with no pinned bytes gives 0,0.
  vm.Run("Z = LuaCompressAPI  Z.FreeDecomData(input, 8192)  Z.FreeDecomData(wild, 8192)");

  ExpectErrors({"Z.Decompress(input, 1000, 0, false)", "Z.Decompress(input, -1, 0, true)"});
  ExpectResults({{"Z.Decompress(wild, 4, 0, false)", "0,0"}, {"Z.Decompress()", "0,0"}});
  EXPECT_THAT(log.TakeMessages(), testing::Each(testing::StartsWith("decompress failed")));
}

}  // namespace
}  // namespace client
