#pragma once

#include <cstdint>
#include <string>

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

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace base
