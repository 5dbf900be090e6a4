// The standard libraries as the patched VM builds them, under the numbers that a careless or
// hostile script may pass: none may crash the process, and integer arguments saturate as numbers
// do.

#include <gmock/gmock.h>

#include "base/file.h"
#include "platform/core/lua/lua_api.h"
#include "support/temp_folder.h"

namespace core {
namespace {

using testing::HasSubstr;

class LuaLibraryTest : public testing::Test {
 protected:
  LuaLibraryTest() : L(LuaAPI::luaL_newstate()) { LuaAPI::luaL_openlibs(L); }
  ~LuaLibraryTest() override { LuaAPI::lua_close(L); }

  /// All values of an expression through `tostring`, joined by commas, or "error: " and the
  /// message without its position.
  std::string Show(std::string_view expression) {
    const std::string chunk =
        "local function show(...)\n"
        "  local texts = {}\n"
        "  for i = 1, select('#', ...) do texts[i] = tostring((select(i, ...))) end\n"
        "  return table.concat(texts, ',')\n"
        "end\n"
        "return show(" +
        std::string(expression) + ")";
    const bool ok = LuaAPI::luaL_loadstring(L, chunk) == ThreadStatus::LUA_OK &&
                    LuaAPI::lua_pcall(L, 0, 1) == ThreadStatus::LUA_OK;
    std::string text(LuaAPI::lua_tolstring(L, -1));
    LuaAPI::lua_settop(L, 0);
    if (ok) return text;
    if (text.starts_with("[string ")) text.erase(0, text.find(": ", text.find("]:")) + 2);
    return "error: " + text;
  }

  lua_State* const L;
};

TEST_F(LuaLibraryTest, UnpackRefusesARangeWiderThanTheStackWithoutCrashing) {
  const std::pair<const char*, const char*> kCases[] = {
      {"unpack({1, 2, 3}, -1, 1)", "nil,nil,1"},
      // The count of results overflows an int in these.
      {"unpack({1, 2, 3}, -2147483647, 5)", "error: too many results to unpack"},
      {"unpack({1, 2, 3}, -2^31, 2^31)", "error: too many results to unpack"},
      {"unpack({1, 2, 3}, -2^31, -1)", "error: too many results to unpack"},
      // 2^31 saturates past the table's end, where it once was the least int.
      {"unpack({1, 2, 3}, 2^31, 3)", ""},
      // The last step ends at the greatest int, and does not step past it.
      {"unpack({[2147483646] = 'a', [2147483647] = 'b'}, 2^31 - 2, 2^31)", "a,b"},
      {"select('#', unpack({}, 1, 10000))", "error: too many results to unpack"},
  };
  for (const auto& [expression, shown] : kCases) EXPECT_EQ(Show(expression), shown) << expression;
}

TEST_F(LuaLibraryTest, IntegerArgumentsBeyondAnIntSaturateWhereTheyWrapped) {
  // Each wrapped to a small integer, which the function took for one that it was given.
  const std::pair<const char*, const char*> kCases[] = {
      {"string.char(65, 2^32 + 65)", "error: bad argument #2 to 'char' (invalid value)"},
      {"math.ldexp(1, 2^32 + 3), math.ldexp(1, -2^32 + 3)", "inf,0"},
      {"string.rep('ab', 3), string.rep('ab', -2^32 + 3), string.rep('ab', -2^31)", "ababab,,"},
      {"select(2^32 + 2, 'a', 'b', 'c')", ""},
      {"select(-2^32 - 1, 'a', 'b', 'c')",
       "error: bad argument #1 to 'select' (index out of range)"},
      {"tonumber('10', 2^32 + 10)", "error: bad argument #2 to 'tonumber' (base out of range)"},
      {"table.concat({'a', 'b'}, ',', 2^32 + 1, 2^32 + 2)",
       "error: invalid value (nil) at index 2147483647 in table for 'concat'"},
      {"table.concat({'a', 'b'}, ',', -2^32 + 1, -2^32 + 2)",
       "error: invalid value (nil) at index -2147483648 in table for 'concat'"},
      {"string.gsub('aaa', 'a', 'b', 2^32 + 1)", "bbb,3"},
      {"ipairs({})({[-2147483648] = 'wrapped'}, 2^31)", ""},
      {"debug.traceback('', 2^32 + 1)", "\nstack traceback:"},
      {"os.time({year = 2^32 + 2000, month = 1, day = 1}) == os.time({year = 2000, month = 1, day "
       "= 1})",
       "false"},
      // The widest item that a format allows still fits the VM's buffer.
      {"#string.format('%99.99f', -1.7976931348623157e308)", "410"},
  };
  for (const auto& [expression, shown] : kCases) EXPECT_EQ(Show(expression), shown) << expression;
}

TEST_F(LuaLibraryTest, WrittenNaNsHaveNoSignOnAnyCpu) {
  const test::TempFolder folder;
  const std::string path = folder / "written.txt";
  LuaAPI::lua_pushstring(L, path);
  LuaAPI::lua_setfield(L, LuaAPI::LUA_GLOBALSINDEX, "path");
  // 0/0 is a NaN with its sign set on x86-64, and -(0/0) one without; arm64 gives the opposite.
  EXPECT_EQ(Show("io.output(path):write(0/0, ' ', -(0/0), ' ') and io.write(0/0, ' ', -(0/0)) and "
                 "io.close() and tostring(0/0)"),
            "nan");
  EXPECT_EQ(base::ReadTextFile(path).value_or("absent"), "nan nan nan nan");
}

TEST_F(LuaLibraryTest, APausedCollectorFreesNothingAndAStoppedOneStaysStopped) {
  // Twenty thousand empty tables take over a megabyte; a running collector keeps few of them.
  const auto kibibytes_kept = [&] {
    return std::stod(Show(
        "(function() local before = collectgarbage('count') for i = 1, 20000 do local t = {} end "
        "return collectgarbage('count') - before end)()"));
  };
  ASSERT_TRUE(LuaAPI::lua_pausecollector(L));
  EXPECT_GT(kibibytes_kept(), 1000);
  LuaAPI::lua_resumecollector(L);
  EXPECT_LT(kibibytes_kept(), 500);

  Show("collectgarbage('stop')");
  EXPECT_FALSE(LuaAPI::lua_pausecollector(L));
  EXPECT_GT(kibibytes_kept(), 1000);
}

}  // namespace
}  // namespace core
