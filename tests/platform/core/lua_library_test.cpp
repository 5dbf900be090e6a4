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

TEST_F(LuaLibraryTest, UnsignedFormatsSaturateAtTheUnsignedLimitAndKeepTheOrder) {
  const std::pair<const char*, const char*> kCases[] = {
      // The greatest double below 2^64, then 2^64 and beyond, where 7fffffffffffffff was printed.
      {"string.format('%x %x %x %x', 2^64 - 2048, 2^64, 1e300, 1/0)",
       "fffffffffffff800 ffffffffffffffff ffffffffffffffff ffffffffffffffff"},
      {"string.format('%X %u %o', 2^64, 2^64, 2^64)",
       "FFFFFFFFFFFFFFFF 18446744073709551615 1777777777777777777777"},
      // Below 2^64 nothing changed: negatives wrap as in C, and NaN is 0.
      {"string.format('%x %x %x %u', 2^63, -1, -1/0, 0/0)",
       "8000000000000000 ffffffffffffffff 8000000000000000 0"},
  };
  for (const auto& [expression, shown] : kCases) EXPECT_EQ(Show(expression), shown) << expression;
}

TEST_F(LuaLibraryTest, ATimeThatIsNaNOrBeyondATimeTIsAnErrorForDateAndDifftime) {
  const std::pair<const char*, const char*> kCases[] = {
      {"os.date('!%Y-%m-%d %H:%M:%S', 86400.9)", "1970-01-02 00:00:00"},
      {"os.difftime(2^62, -2^62), os.difftime(5.9), os.difftime(-2^63, 2^63 - 1024)",
       "9.2233720368548e+18,5,-1.844674407371e+19"},
      // A time_t that the calendar cannot hold is still no date.
      {"os.date('!%Y', -2^63), os.date('!*t', 2^62)", "nil,nil"},
      {"os.date('!%Y', 0/0)", "error: time out of range"},
      {"os.date('*t', 2^63)", "error: time out of range"},
      {"os.date('!%Y', -2^63 - 2048)", "error: time out of range"},
      {"os.difftime(1/0, 0)", "error: time out of range"},
      {"os.difftime(0, -1e300)", "error: time out of range"},
      {"os.difftime(0/0)", "error: time out of range"},
  };
  for (const auto& [expression, shown] : kCases) EXPECT_EQ(Show(expression), shown) << expression;
  EXPECT_EQ(Show("type(os.date()), os.difftime(os.time(), os.time() - 1) >= 1"), "string,true");
}

TEST_F(LuaLibraryTest, StringRepIsBoundedAndTakesNoMemoryForWhatItRefuses) {
  const std::pair<const char*, const char*> kCases[] = {
      // Each took seconds, stepping through 2^31 times.
      {"string.rep('', 1e300), string.rep('', 2^31), string.rep('', -1)", ",,"},
      {"string.rep('abc', 5), string.rep('ab', 1), string.rep('ab', 0)", "abcabcabcabcabc,ab,"},
      {"#string.rep('ab', 2^25), #string.rep('abc', (2^26 - 1) / 3)", "67108864,67108863"},
      {"string.rep('ab', 2^25 + 1)", "error: resulting string too large"},
      {"string.rep('x', 2^31)", "error: resulting string too large"},
      {"string.rep(string.rep('x', 2^20), 2^31 - 1)", "error: resulting string too large"},
      {"string.rep('', 'x')", "error: bad argument #2 to 'rep' (number expected, got string)"},
  };
  for (const auto& [expression, shown] : kCases) EXPECT_EQ(Show(expression), shown) << expression;

  // Two gibibytes would be taken, and given back only later, if the refusal came after the copy.
  EXPECT_EQ(Show("(function() collectgarbage('stop') local before = collectgarbage('count') "
                 "pcall(string.rep, 'x', 2^31) local taken = collectgarbage('count') - before "
                 "collectgarbage('restart') return taken < 64 end)()"),
            "true");
}

TEST_F(LuaLibraryTest, TableInsertFarBelowOneMovesWhatEveryStepWouldHaveMoved) {
  // Every slot from the end down to the position takes the one below it, as the slot-by-slot
  // loop does; a table with holes, keys far below 1, a fraction and a name shows what moves.
  ASSERT_EQ(
      Show("(function() "
           "function Sample() return {1, 2, 3, [0] = 'z', [-5] = 'a', [-6] = 'b', [-70000] = 'c', "
           "[-69999.5] = 'f', [-80000] = 'd', x = 'k'} end "
           "function Dump(t) "
           "  local keys = {} for k in pairs(t) do keys[#keys + 1] = k end "
           "  table.sort(keys, function(a, b) return tostring(a) < tostring(b) end) "
           "  for i, k in ipairs(keys) do keys[i] = tostring(k) .. '=' .. tostring(t[k]) end "
           "  return table.concat(keys, ' ') "
           "end "
           "function StepByStep(t, pos, v) "
           "  local e = #t + 1 "
           "  if pos > e then e = pos end "
           "  for i = e, pos + 1, -1 do t[i] = t[i - 1] end "
           "  t[pos] = v "
           "  return t "
           "end "
           "end)()"),
      "");
  // Down to -65536 table.insert itself steps slot by slot.
  for (const char* position : {"0", "-2", "-65536", "-65537", "-70000", "-70001", "-90000", "7"}) {
    const std::string compare = "(function() local t = Sample() table.insert(t, " +
                                std::string(position) + ", 'v') return Dump(t) end)()";
    const std::string reference = "Dump(StepByStep(Sample(), " + std::string(position) + ", 'v'))";
    EXPECT_EQ(Show(compare), Show(reference)) << position;
  }
  // At once, where the loop took half a minute.
  EXPECT_EQ(Show("(function() local t = {1, 2, 3} table.insert(t, -2^31 - 1, 'v') return Dump(t) "
                 "end)()"),
            "-2147483648=v 2=1 3=2 4=3");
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
