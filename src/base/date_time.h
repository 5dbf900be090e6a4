#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time_span.h"

namespace base {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment from the year 1 to 9999, as ticks of 100 ns since 0001-01-01. Whatever would lead out
/// of that range throws. Comparison and subtraction ignore the kind.
struct SK_VALUE DateTime {
  DateTime() = default;
  explicit DateTime(std::int64_t ticks) : DateTime(ticks, DateTimeKind::Unspecified) {}
  DateTime(std::int64_t ticks, DateTimeKind kind);
  DateTime(int year, int month, int day) : DateTime(year, month, day, 0, 0, 0) {}
  DateTime(int year, int month, int day, int hour, int minute, int second);

  static DateTime get_Now() { return get_UtcNow().ToLocalTime(); }
  static DateTime get_UtcNow();
  static DateTime get_UnixEpoch();

  static bool IsLeapYear(int year);

  /// Reads a date ("2024-03-09", "2024/3/9" or "03/09/2024"), a time of day ("7:05", "07:05:30"),
  /// or the one and then the other. A time alone is today's. Throws for any other text.
  static DateTime Parse(const std::string& text);

  std::int64_t get_Ticks() const { return ticks_; }
  DateTimeKind get_Kind() const { return kind_; }
  int get_Year() const;
  int get_Month() const;      ///< 1 to 12.
  int get_Day() const;        ///< 1 to 31.
  int get_DayOfWeek() const;  ///< Sunday is 0.
  int get_Hour() const { return TimeSpan(ticks_).get_Hours(); }
  int get_Minute() const { return TimeSpan(ticks_).get_Minutes(); }
  int get_Second() const { return TimeSpan(ticks_).get_Seconds(); }
  int get_Millisecond() const { return TimeSpan(ticks_).get_Milliseconds(); }
  DateTime get_Date() const { return *this - get_TimeOfDay(); }
  TimeSpan get_TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  /// By the device's time zone. An unspecified kind counts as the opposite of the one asked for.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(DateTime other) const { return ticks_ == other.ticks_; }
  bool operator<(DateTime other) const { return ticks_ < other.ticks_; }
  bool operator>(DateTime other) const { return ticks_ > other.ticks_; }

  bool Equals(const Any& other) const { return other.Holds(*this); }

  std::string ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }

  /// In a pattern, a run of y, M, d, H, h, m or s is that field, padded to the run's length ("yy"
  /// is the year's last two digits); a run of f is that many decimals of the second; "tt" is AM or
  /// PM. Other characters, those in quotes and one after a backslash stand for themselves.
  std::string ToString(const std::string& pattern) const;

  SK_HOST_SECTION;

  /// As Parse, but gives nothing where that throws.
  static std::optional<DateTime> TryParse(std::string_view text);

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace base
