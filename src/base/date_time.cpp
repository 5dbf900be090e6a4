/*
 * Converts between ticks of 100 ns, calendar fields and text. Calendar work goes through
 * std::chrono: the tick count is shifted by the Unix epoch and floored to a day, from which the
 * date fields are read, and the constructor from fields goes the opposite way. The constructors
 * throw outside the years 1 to 9999, whereas time zone conversion clamps to that range and
 * TryParse turns the throw into an empty result. Parsing tries strptime patterns on top of today's
 * date; formatting walks a pattern run by run.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "base/error.h"
#include "base/text.h"

namespace base {
namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

// The days from 0001-01-01 to 1970-01-01; ticks minus this are Unix time in units of 100 ns.
constexpr std::int64_t kUnixEpoch = 719'162 * TimeSpan::TicksPerDay;
// The first tick of the year 10000, hence an exclusive bound.
constexpr std::int64_t kEndOfYear9999 = 3'652'059 * TimeSpan::TicksPerDay;

// Flooring matters before 1970, where the difference is negative: one tick before the epoch is day
// -1, 1969-12-31, while truncation would give day 0.
chrono::sys_days DayOf(std::int64_t ticks) {
  return chrono::sys_days(chrono::floor<chrono::days>(Ticks(ticks - kUnixEpoch)));
}

bool InRange(int value, int first, int last) { return value >= first && value <= last; }

/// How far the device's time zone is ahead of UTC at a UTC moment, in ticks.
std::int64_t ZoneOffsetAt(std::int64_t utc_ticks) {
  const std::time_t moment = (utc_ticks - kUnixEpoch) / TimeSpan::TicksPerSecond;
  // The offset includes daylight saving time and is positive east of Greenwich. If the lookup
  // fails it is 0, which leaves the time as it was.
  std::tm local{};
  return localtime_r(&moment, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0;
}

// Keeps a conversion at either end of the range from throwing: tick 0 in a zone behind UTC stays
// tick 0.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
  return {std::clamp<std::int64_t>(ticks, 0, kEndOfYear9999 - 1), kind};
}

/// The text for a run of one pattern letter; nothing when the character is no such letter.
std::optional<std::string> FormatField(const DateTime& time, char letter, std::size_t run) {
  const auto padded = [&](int value) { return fmt::format("{:0{}}", value, run); };
  switch (letter) {
    case 'y':
      return padded(run <= 2 ? time.get_Year() % 100 : time.get_Year());
    case 'M':
      return padded(time.get_Month());
    case 'd':
      return padded(time.get_Day());
    case 'H':
      return padded(time.get_Hour());
    case 'h':
      // Maps 0 to 23 onto 12, 1, ... 11: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12
      // + 1 = 1.
      return padded((time.get_Hour() + 11) % 12 + 1);
    case 'm':
      return padded(time.get_Minute());
    case 's':
      return padded(time.get_Second());
    case 'f':
      // Cuts, never rounds: 1,230,000 ticks are "1230000", so "fff" gives "123". A run over 7
      // still gives 7 digits.
      return fmt::format("{:07}", time.get_Ticks() % TimeSpan::TicksPerSecond).substr(0, run);
    case 't':
      return std::string(time.get_Hour() < 12 ? "AM" : "PM").substr(0, run);
    default:
      return std::nullopt;
  }
}

/// Reads the start of the text by the first pattern that fits, and returns what follows, or null.
const char* Scan(const char* text, std::initializer_list<const char*> patterns, std::tm& fields) {
  for (const char* pattern : patterns) {
    // strptime may fill some fields before it fails, so each pattern works on a copy and a misfit
    // leaves the caller's fields alone.
    std::tm attempt = fields;
    if (const char* rest = strptime(text, pattern, &attempt)) {
      fields = attempt;
      return rest;
    }
  }
  return nullptr;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks >= kEndOfYear9999) Fail("The date is out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The ranges are checked on the plain ints because chrono stores the parts in narrower types,
  // where a huge value could pass for a valid one. date.ok() then catches days that the month
  // lacks, such as 30 February.
  if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31) || !date.ok() ||
      !InRange(hour, 0, 23) || !InRange(minute, 0, 59) || !InRange(second, 0, 59)) {
    Fail("{}-{}-{} {}:{}:{} is no date", year, month, day, hour, minute, second);
  }
  ticks_ = kUnixEpoch + Ticks(chrono::sys_days(date).time_since_epoch()).count() +
           TimeSpan(hour, minute, second).get_Ticks();
}

DateTime DateTime::get_UtcNow() {
  const auto now = chrono::floor<Ticks>(chrono::system_clock::now().time_since_epoch());
  return {kUnixEpoch + now.count(), DateTimeKind::Utc};
}

DateTime DateTime::get_UnixEpoch() { return {kUnixEpoch, DateTimeKind::Utc}; }

// Leap years repeat every 400 years, so the remainder gives the same answer and fits chrono's
// narrow year: 1900 becomes 300, no leap year, and 2000 becomes 0, which is one.
bool DateTime::IsLeapYear(int year) { return chrono::year(year % 400).is_leap(); }

DateTime DateTime::Parse(const std::string& text) {
  const std::optional<DateTime> parsed = TryParse(text);
  if (!parsed) Fail("\"{}\" is no date or time", text);
  return *parsed;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  constexpr int kFirstYear = 1900;  // Of std::tm.
  const std::string trimmed(Trim(text));
  const DateTime today = get_Now();
  // A time alone keeps this date; a date alone keeps the zeroed hour, minute and second, which is
  // midnight.
  std::tm fields{.tm_mday = today.get_Day(),
                 .tm_mon = today.get_Month() - 1,
                 .tm_year = today.get_Year() - kFirstYear};

  const char* rest = Scan(trimmed.c_str(), {"%m/%d/%Y", "%Y/%m/%d", "%Y-%m-%d"}, fields);
  if (!rest) {
    rest = Scan(trimmed.c_str(), {"%H:%M:%S", "%H:%M"}, fields);
  } else if (*rest == ' ' || *rest == 'T') {
    // The longer pattern goes first: "%H:%M" would also fit "07:05:30", but leave ":30" over and
    // so get the text refused.
    rest = Scan(rest + 1, {"%H:%M:%S", "%H:%M"}, fields);
  }
  if (!rest || *rest != '\0') return std::nullopt;

  try {
    return DateTime(fields.tm_year + kFirstYear, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                    fields.tm_min, fields.tm_sec);
  } catch (const Error&) {
    return std::nullopt;  // Such as the 30th of February.
  }
}

int DateTime::get_Year() const {
  return static_cast<int>(chrono::year_month_day(DayOf(ticks_)).year());
}

int DateTime::get_Month() const {
  return static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).month());
}

int DateTime::get_Day() const {
  return static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).day());
}

int DateTime::get_DayOfWeek() const { return chrono::weekday(DayOf(ticks_)).c_encoding(); }

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return Clamped(ticks_ + ZoneOffsetAt(ticks_), DateTimeKind::Local);
}

// Say clocks go from +1 to +2 at 01:00 UTC. For 01:30 local, the first lookup gives +2 and leads
// to 23:30 UTC, where the second gives +1; the result is 00:30 UTC, which is right.
DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the answer; asking twice gets it right next to a change of the clocks.
  return Clamped(ticks_ - ZoneOffsetAt(ticks_ - ZoneOffsetAt(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
  return {(TimeSpan(ticks_) + span).get_Ticks(), kind_};
}

std::string DateTime::ToString(const std::string& pattern) const {
  std::string text;
  for (std::string_view rest = pattern; !rest.empty();) {
    const char first = rest.front();
    std::size_t used = std::min(rest.find_first_not_of(first), rest.size());
    if (first == '\'' || first == '"') {
      // Counts both quotes: for 'at' the closing one is at 3, so 4 characters are used and 2 are
      // copied. Without a closing quote, the rest of the pattern is literal.
      used = std::min(rest.find(first, 1), rest.size()) + 1;
      text += rest.substr(1, used - 2);
    } else if (first == '\\') {
      used = 2;
      text += rest.substr(1, 1);
    } else {
      text += FormatField(*this, first, used).value_or(std::string(used, first));
    }
    // An unclosed quote or a final backslash counts one character more than there is, hence the
    // limit.
    rest.remove_prefix(std::min(used, rest.size()));
  }
  return text;
}

}  // namespace base
