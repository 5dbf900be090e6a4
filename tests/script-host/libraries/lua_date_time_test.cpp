/*
 * Checks the date library that scripts use, covering conversion, parsing, tick arithmetic, the
 * server clock, chat stamps and daily windows. The fixture fixes the local time zone so that local
 * results can be written out as constants. Tests that depend on the present moment use margins or
 * compute their expectation from the current date. Server times count seconds from the Unix epoch
 * in UTC, while offsets and spans are mostly in ticks of 100 nanoseconds.
 */
#include "script-host/libraries/lua_date_time.h"

#include <cstdlib>
#include <ctime>

#include "base/date_time.h"
#include "support/script/library_test.h"

namespace client {
namespace {

using base::DateTime;
using base::TimeSpan;

/// On a device eight hours ahead of UTC.
class Dates : public test::LibraryTest {
 protected:
  Dates() {
    // POSIX counts zones westwards, so -8 means eight hours ahead of UTC. The C library takes up
    // the change on tzset.
    setenv("TZ", "EAST-8", 1);
    tzset();
    vm.Publish<DateTime, TimeSpan>();
    LuaDateTime::RegisterToLua(vm.lua());
    LuaWrapper::RegisterToLua(vm.lua(), "make",
                              {{"long", Entry<&MakeLong>}, {"id", Entry<&MakeId>}});
    vm.Run("D, long, id = LuaDateTime, make.long, make.id");
  }

  ~Dates() override {
    unsetenv("TZ");
    tzset();
  }

  // Taking text lets a test give a full 64-bit value without passing it through a Lua number. The
  // text must be a valid integer, as the result is used unchecked.
  static std::int64_t MakeId(std::string_view text) { return *base::ParseInt64(text); }
  static int MakeLong(LuaState lua) {
    lua.PushLongInterger(MakeId(lua.ToStringView(1)));
    return 1;
  }

  void SetSeconds(const char* name, DateTime time) {
    // Converted to UTC before the epoch is subtracted; otherwise the eight hours of the zone would
    // end up in the count.
    const TimeSpan since = time.ToUniversalTime() - DateTime::get_UnixEpoch();
    vm.SetGlobal(name, since.get_Ticks() / TimeSpan::TicksPerSecond);
  }
};

TEST_F(Dates, ComeFromServerSecondsInUtcOrLocalTime) {
  // The same second reads 22:13:21 in UTC and 06:13:21 on the next day locally. 600000000 ticks
  // are one minute, hence 08:01:00 for second zero with the zone added. GetSecondsLeft gives the
  // distance without a sign, and its flag tells whether the first time is the later one.
  ExpectResults({
      {"D.GetDateTimeByLondId(id(1700000001)):ToString()", "11/14/2023 22:13:21"},
      {"D.GetUTCByServerSeconds(long(1700000001)):ToString()", "11/14/2023 22:13:21"},
      {"D.GetServerSeconds(D.GetDateTimeByLondId(id(1700000001)))", "1700000001"},
      {"D.GetLocalDateTimeByLongId(id(1700000001)):ToString()", "11/15/2023 06:13:21"},
      {"D.GetClientTimeByServerSeconds(1700000001):ToString()", "11/15/2023 06:13:21"},
      {"D.GetByServerSeconds(long(0), long(600000000)):ToString()", "01/01/1970 08:01:00"},
      {"D.GetWithTimeZone(D.Ticks_197011(), long(-10000000)):ToString()", "12/31/1969 23:59:59"},
      {"D.GetyyyyMMddStr(long(1700000001))", "2023-11-15"},
      {"D.GetyyyyMMddHHmmssStr(long(1700000001))", "2023-11-15 06:13:21"},
      {"D.GetTimeSpanBySeconds(id(100), id(10)):ToString()", "-00:01:30"},
      {"D.GetSecondsLeft(D.Get(long(600000000)), D.Get(long(0)))", "60,true"},
      {"D.GetSecondsLeft(D.Get(long(0)), D.Get(long(5000000)))", "0.5,false"},
  });
  ExpectErrors({"D.Get(long(-1))", "D.GetChatTimeStr(id('9223372036854775807'))",
                "D.GetTimeSpanToNowByString('soon')"});
}

TEST_F(Dates, AreReadFromTexts) {
  vm.Run("function read(text) return D.StringToDateTime(text):ToString() end");
  for (const char* text : {"2024-03-09 07:05", " 2024/3/9 7:05:00 ", "03/09/2024T07:05"}) {
    EXPECT_EQ(vm.Show(fmt::format("read('{}')", text)), "03/09/2024 07:05:00") << text;
  }
  // A text that cannot be read gives the first day of year 1 and not an error; this includes dates
  // that do not exist, such as 29 February 2023.
  for (const char* text : {"", "soon", "2023-02-29", "2024-03-09 24:00", "2024-03-09x", "7"}) {
    EXPECT_EQ(vm.Show(fmt::format("read('{}')", text)), "01/01/0001 00:00:00") << text;
  }
  ExpectResults(
      {{"D.IsBeyondThisTime('soon'), D.IsBeyondThisTime('2001-01-01'), "
        "D.IsBeyondThisTime('9001-01-01')",
        "true,true,false"}});
}

TEST_F(Dates, CalculateInTicks) {
  // Equality is tested as neither value being less than the other, which goes through the
  // library's own comparison for long values.
  vm.Run(
      "function is(a, text) return not D.LongLess(a, long(text)) and not D.LongLess(long(text), a) "
      "end");
  // A product is cut after multiplying: 3 times 2.5 is 7, not 6. The smallest value divided by -1
  // has no 64-bit result, and is expected back unchanged instead of stopping the program.
  ExpectResults({
      {"is(D.Ticks_197011(), '621355968000000000')", "true"},
      {"is(D.LongAdd(long(2), long(3)), 5), is(D.LongSub(long(2), long(3)), -1)", "true,true"},
      {"is(D.LongMultiply(long(3), 2.5), 7), is(D.LongDivide(long(10), 0.5), 0)", "true,true"},
      {"is(D.LongDivide(long('-9223372036854775808'), -1), '-9223372036854775808')", "true"},
  });
}

TEST_F(Dates, FollowTheServersClock) {
  // Sets the server's clock to 1000 seconds, given in ticks. Second 400 then lies 600 seconds
  // back, and the margin of 30 allows for a slow run.
  vm.Run("offset = D.GetSeverLocalDefferenceTicks(id(1000 * 10000000))");
  EXPECT_NEAR(vm.Eval<std::int64_t>("D.GetCurrentServerTime(offset)"), 1000, 30);
  EXPECT_NEAR(vm.Eval<TimeSpan>("D.GetTimeSpanToNowBySeconds(id(400), offset)").get_TotalSeconds(),
              600, 30);

  vm.Run("earlier = D.GetTimeSecondStr() - 100");
  ExpectResults(
      {{"D.GetTimeSubBeyondAnthorTime(earlier, 99), "
        "D.GetTimeSubBeyondAnthorTime(earlier, 200)",
        "true,false"}});
}

TEST_F(Dates, StampChatByHowLongAgoItWas) {
  for (const auto& [days, pattern] : {std::pair{-1, "HH:mm"},
                                      {0, "今天 HH:mm"},
                                      {1, "昨天 HH:mm"},
                                      {2, "前天 HH:mm"},
                                      {3, "MM/dd HH:mm"},
                                      {365, "MM/dd HH:mm"},
                                      {367, "yyyy/MM/dd HH:mm"}}) {
    // At 23:59 a time from yesterday is less than 24 hours old, yet must count as one day. This
    // shows that calendar days are compared and not elapsed hours.
    const DateTime time = DateTime::get_Now().get_Date().AddDays(-days).AddMinutes(23 * 60 + 59);
    SetSeconds("sent", time);
    EXPECT_EQ(vm.Show("D.GetChatTimeStr(sent)"), time.ToString(pattern));
    EXPECT_EQ(vm.Eval<int>("D.GetDaysDifference(sent)"), days);
  }
}

TEST_F(Dates, AreTestedAgainstADailyWindow) {
  // Adding 16 hours to the zone's eight makes a full day, so hours is the local time on 2 January
  // 1970: at(9) passes 90000 seconds, which is 01:00 UTC and 09:00 locally. Both ends of the
  // window count as inside.
  vm.Run(R"(function at(hours, clock)
              return D.GetTimeIsInSomeQuantumn((hours + 16) * 3600, '10:00', '12:00', clock or '0:00')
            end)");
  ExpectResults({
      {"at(9)", "1,false"},
      {"at(10, '12:00')", "isTrue,true"},
      {"at(12, '12:01')", "isTrue,false"},
      {"at(13)", "2,false"},
      {"at(0)", ",false"},
      {"at(23.99)", ",false"},
  });
  ExpectErrors({"at(11, 'noon')"});
}

}  // namespace
}  // namespace client
