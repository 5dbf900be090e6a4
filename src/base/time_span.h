#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"

namespace base {

/// A signed length of time, in ticks of 100 ns. Arithmetic that overflows throws.
struct SK_VALUE TimeSpan {
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  TimeSpan() = default;
  explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);

  /// These round to whole milliseconds.
  static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
  static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
  static TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }

  std::int64_t get_Ticks() const { return ticks_; }
  int get_Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int get_Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int get_Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int get_Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int get_Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double get_TotalDays() const { return In(TicksPerDay); }
  double get_TotalHours() const { return In(TicksPerHour); }
  double get_TotalMinutes() const { return In(TicksPerMinute); }
  double get_TotalSeconds() const { return In(TicksPerSecond); }
  double get_TotalMilliseconds() const { return In(TicksPerMillisecond); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  bool operator==(const TimeSpan&) const = default;
  bool operator<(TimeSpan other) const { return ticks_ < other.ticks_; }
  bool operator>(TimeSpan other) const { return ticks_ > other.ticks_; }

  bool Equals(const Any& other) const { return other.Holds(*this); }

  /// "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

 private:
  static TimeSpan FromUnits(double count, std::int64_t unit);
  double In(std::int64_t unit) const { return static_cast<double>(ticks_) / unit; }

  std::int64_t ticks_ = 0;
};

}  // namespace base
