/*
 * Checks the 64-bit numbers that scripts handle as longs and long ids, from conversion and
 * arithmetic to a table cell shown on a label. Many values sit just past a limit, such as
 * 9007199254740993, which is 2^53 + 1 and would lose its last digit as a double.
 */
#include "ui/scripting/lua_long.h"

#include "resources/tables/c_data_mgr.h"
#include "support/resources/test_pack.h"
#include "support/script/library_test.h"
#include "ui/text/ui_label.h"

namespace client {
namespace {

class Longs : public test::LibraryTest {
 protected:
  Longs() {
    LuaLong::RegisterToLua(vm.lua());
    vm.lua().PushLongInterger(INT64_MIN);
    vm.lua().SetGlobal("least");
    vm.Run("L = LuaLong  long, id, text = L.IntToLong, L.StringToLongId, L.ToStringByLongID");
  }
};

// Some answers are narrower than their input: 4294967301 is 2^32 + 5 and equals 5, as only the low
// 32 bits count, and 16777217 comes back rounded as a float would be. Division cuts towards zero,
// and a zero divisor raises no error.
TEST_F(Longs, ConvertCompareAndCalculate) {
  ExpectResults({
      {"L.ToString(nil), L.ToString(least)", "-1,-9223372036854775808"},
      {"text(L.AddLongId(id(' +9007199254740993 '), -2)), text(id())", "9007199254740991,0"},
      {"L.LongIsEqual(long(5), 5), L.LongIsEqual(long(6), 5), L.LongIsEqualLong(least, long(5))",
       "0,1,-1"},
      {"L.LongIdIsEqual(id('4294967301'), 5), L.LongIdIsEqualLongId(id('5'), id('6'))", "1,-1"},
      {"L.ModLongId(id('-7'), 3), L.ModLongId(id('4294967301'), 0)", "-1,5"},
      {"L.LongDivisionInt(long(7), 0), L.LongDivisionInt(long(-7), 2)", "0,-3"},
      {"L.LongDivisionInt(least, -1), L.ModLongId(id('-9223372036854775808'), -1)", "0,0"},
      {"L.LongToInt(long(16777217)), L.LongIdToInt(id('-3'))", "16777216,-3"},
      {"L.LongSub(id('9007199254740993'), id('9007199254740999')), L.IntSubLong(1, long(3))",
       "-6,-2"},
      {"L.CurTimeCompareSomeTime('100', id('99')), L.CurTimeCompareSomeTime('100', id('100'))",
       "true,false"},
  });
  // A stray letter, a value of 2^63 and a difference of 2^32 do not fit and are refused.
  ExpectErrors({"id('12x')", "id('9223372036854775808')", "L.LongSub(id('4294967296'), id('0'))"});
}

TEST_F(Longs, GoFromATableToALabel) {
  const test::TestPack pack({{"Data/Gold.csv", "id,sum\nkey,long\n7,9007199254740993"}},
                            test::Content::kWith);
  vm.Publish<UILabel, WDBData>();
  const Handle<UILabel> label = NewObject("Sum")->AddComponent<UILabel>();
  vm.SetGlobal("label", label);
  vm.SetGlobal("gold", CDataMgr::Instance().GetOrCreateDB("Gold"));

  vm.Run("LuaLong:ShowLong(label, LuaLong:GetDataLong(gold, 7, 1))");
  EXPECT_EQ(label->get_text(), "9007199254740993");
  // The prefix is put in front as it is; its "{0}" is not filled in.
  vm.Run("L.ShowLableWithLong(label, long(-4), '{0}', '!')");
  EXPECT_EQ(label->get_text(), "{0}-4!");
}

}  // namespace
}  // namespace client
