#include "script-host/libraries/lua_date_time.h"

#include <cmath>
#include <tuple>

#include "base/date_time.h"
#include "script-host/libraries/library_values.h"

namespace client {

using base::DateTime;
using base::TimeSpan;

namespace {

DateTime Epoch() { return DateTime::get_UnixEpoch(); }
DateTime UtcNow() { return DateTime::get_UtcNow(); }

DateTime Utc(std::int64_t seconds) { return Epoch().AddSeconds(static_cast<double>(seconds)); }
DateTime Local(std::int64_t seconds) { return Utc(seconds).ToLocalTime(); }

std::int64_t SecondsOf(DateTime time) {
  return (time - Epoch()).get_Ticks() / TimeSpan::TicksPerSecond;
}

int DaysAgo(DateTime local) {
  return (DateTime::get_Now().get_Date() - local.get_Date()).get_Days();
}

// Making dates

DateTime Get(Long ticks) { return DateTime(ticks.value); }
DateTime GetWithTimeZone(Long ticks, Long zone) {
  return DateTime((TimeSpan(ticks.value) + TimeSpan(zone.value)).get_Ticks());
}

template <class Kind>
DateTime UtcOf(Kind seconds) {
  return Utc(seconds.value);
}

DateTime GetLocalDateTimeByLongId(Id seconds) { return Local(seconds.value); }
DateTime GetClientTimeByServerSeconds(int seconds) { return Local(seconds); }
DateTime GetByServerSeconds(Long seconds, Long extra_ticks) {
  return (Utc(seconds.value) + TimeSpan(extra_ticks.value)).ToLocalTime();
}

DateTime StringToDateTime(std::string_view text) {
  return DateTime::TryParse(text).value_or(DateTime());
}

// Ticks

Long TicksOfEpoch() { return {Epoch().get_Ticks()}; }
Long TicksUtcNow() { return {UtcNow().get_Ticks()}; }
Long TicksNow() { return {DateTime::get_Now().get_Ticks()}; }

Long LongAdd(Long a, Long b) { return {WrappingAdd(a.value, b.value)}; }
Long LongSub(Long a, Long b) { return {WrappingSubtract(a.value, b.value)}; }
Long LongMultiply(Long a, float x) {
  return {base::Truncate<std::int64_t>(static_cast<float>(a.value) * x)};
}
Long LongDivide(Long a, int x) { return {WrappingDivide(a.value, x)}; }
bool LongLess(Long a, Long b) { return a.value < b.value; }

// The server's clock

Id GetSeverLocalDefferenceTicks(Id server_ticks) {
  return {(Epoch() + TimeSpan(server_ticks.value) - UtcNow()).get_Ticks()};
}

Id GetCurrentServerTime(Id offset) { return {SecondsOf(UtcNow() + TimeSpan(offset.value))}; }
int GetServerSeconds(DateTime time) { return static_cast<int>(SecondsOf(time)); }

// Spans

TimeSpan GetBySeconds(int seconds) { return TimeSpan::FromSeconds(seconds); }
TimeSpan GetTimeSpanBySeconds(Id from, Id to) { return Utc(to.value) - Utc(from.value); }
TimeSpan GetTimeSpanToNowByString(Decimal seconds) { return UtcNow() - Utc(seconds.value); }
TimeSpan GetTimeSpanToNowBySeconds(Id seconds, Id offset) {
  return UtcNow() + TimeSpan(offset.value) - Utc(seconds.value);
}

/// The seconds between the two, and whether `to` is already past.
std::tuple<double, bool> GetSecondsLeft(DateTime from, DateTime to) {
  return {std::abs((to - from).get_TotalSeconds()), to < from};
}

int GetDaysDifference(Id seconds) { return DaysAgo(Local(seconds.value)); }

// Tests

bool GetTimeSubBeyondAnthorTime(Decimal seconds, int limit) {
  return seconds.value < SecondsOf(UtcNow()) - limit;
}

bool IsBeyondThisTime(std::string_view text) { return !(UtcNow() < StringToDateTime(text)); }

/// Where a moment's time of day lies against a daily window: "1" before it, "2" after it, "isTrue"
/// within it, and then also whether `clock` does. Midnight and the day's last minute are neither.
std::tuple<const char*, bool> GetTimeIsInSomeQuantumn(Decimal seconds, const std::string& start,
                                                      const std::string& end,
                                                      const std::string& clock) {
  const auto time_of = [](DateTime time) { return time.get_TimeOfDay().get_Ticks(); };
  const std::int64_t time = time_of(Epoch().ToLocalTime() + (Utc(seconds.value) - Epoch()));
  const std::int64_t first = time_of(DateTime::Parse(start));
  const std::int64_t last = time_of(DateTime::Parse(end));
  const std::int64_t other = time_of(DateTime::Parse(clock));

  if (0 < time && time < first) return {"1", false};
  if (last < time && time < TimeSpan::TicksPerDay - TimeSpan::TicksPerMinute) return {"2", false};
  if (first <= time && time <= last) return {"isTrue", first <= other && other <= last};
  return {"", false};
}

// Texts

std::string GetNowTimeStr() { return DateTime::get_Now().ToString("MMddHHmmss"); }
std::string GetTimeSecondStr() { return std::to_string(GetServerSeconds(UtcNow())); }
std::string GetyyyyMMddStr(Long seconds) { return Local(seconds.value).ToString("yyyy-MM-dd"); }
std::string GetyyyyMMddHHmmssStr(Long seconds) {
  return Local(seconds.value).ToString("yyyy-MM-dd HH:mm:ss");
}

/// The further back the time, the more of its date is shown.
std::string GetChatTimeStr(Id seconds) {
  constexpr const char* kRecentDays[] = {"今天 ", "昨天 ", "前天 "};

  const DateTime time = Local(seconds.value);
  const int days = DaysAgo(time);
  if (days < 0) return time.ToString("HH:mm");
  if (days < std::ssize(kRecentDays)) return kRecentDays[days] + time.ToString("HH:mm");

  const int days_in_year = DateTime::IsLeapYear(DateTime::get_Now().get_Year()) ? 366 : 365;
  return time.ToString(days <= days_in_year ? "MM/dd HH:mm" : "yyyy/MM/dd HH:mm");
}

}  // namespace

void LuaDateTime::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(
      lua, "LuaDateTime",
      {
          {"Get", Entry<&Get>},
          {"GetDateTimeByLondId", Entry<&UtcOf<Id>>},
          {"GetBySeconds", Entry<&GetBySeconds>},
          {"GetServerSeconds", Entry<&GetServerSeconds>},
          {"GetWithTimeZone", Entry<&GetWithTimeZone>},
          {"GetSecondsLeft", Entry<&GetSecondsLeft>},
          {"GetByServerSeconds", Entry<&GetByServerSeconds>},
          {"GetClientTimeByServerSeconds", Entry<&GetClientTimeByServerSeconds>},
          {"GetClientNowTime", Entry<&DateTime::get_Now>},
          {"Ticks_197011", Entry<&TicksOfEpoch>},
          {"Ticks_UtcNow", Entry<&TicksUtcNow>},
          {"Ticks_Now", Entry<&TicksNow>},
          {"LongAdd", Entry<&LongAdd>},
          {"LongSub", Entry<&LongSub>},
          {"LongMultiply", Entry<&LongMultiply>},
          {"LongDivide", Entry<&LongDivide>},
          {"LongLess", Entry<&LongLess>},
          {"GetTimeSpanToNowBySeconds", Entry<&GetTimeSpanToNowBySeconds>},
          {"GetNowTimeStr", Entry<&GetNowTimeStr>},
          {"GetyyyyMMddStr", Entry<&GetyyyyMMddStr>},
          {"GetyyyyMMddHHmmssStr", Entry<&GetyyyyMMddHHmmssStr>},
          {"GetLocalDateTimeByLongId", Entry<&GetLocalDateTimeByLongId>},
          {"GetTimeSpanToNowByString", Entry<&GetTimeSpanToNowByString>},
          {"GetTimeSecondStr", Entry<&GetTimeSecondStr>},
          {"GetTimeSubBeyondAnthorTime", Entry<&GetTimeSubBeyondAnthorTime>},
          {"GetSeverLocalDefferenceTicks", Entry<&GetSeverLocalDefferenceTicks>},
          {"GetChatTimeStr", Entry<&GetChatTimeStr>},
          {"GetTimeSpanBySeconds", Entry<&GetTimeSpanBySeconds>},
          {"GetTimeIsInSomeQuantumn", Entry<&GetTimeIsInSomeQuantumn>},
          {"GetDaysDifference", Entry<&GetDaysDifference>},
          {"GetUTCByServerSeconds", Entry<&UtcOf<Long>>},
          {"GetCurrentServerTime", Entry<&GetCurrentServerTime>},
          {"IsBeyondThisTime", Entry<&IsBeyondThisTime>},
          {"StringToDateTime", Entry<&StringToDateTime>},
      });
}

}  // namespace client
