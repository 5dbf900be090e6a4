#include "base/time_span.h"

#include <cmath>
#include <cstdlib>

#include "base/error.h"

namespace base {
namespace {

[[noreturn]] void FailTooLong() { Fail("The time span is too long"); }

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(FromSeconds(hours * 3600.0 + minutes * 60.0 + seconds)) {}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) FailTooLong();
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) FailTooLong();
  return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
  const std::int64_t fraction = std::abs(ticks_ % TicksPerSecond);
  return fmt::format("{}{}{:02}:{:02}:{:02}{}", ticks_ < 0 ? "-" : "",
                     get_Days() != 0 ? fmt::format("{}.", std::abs(get_Days())) : "",
                     std::abs(get_Hours()), std::abs(get_Minutes()), std::abs(get_Seconds()),
                     fraction != 0 ? fmt::format(".{:07}", fraction) : "");
}

TimeSpan TimeSpan::FromUnits(double count, std::int64_t unit) {
  constexpr double kMostMilliseconds = INT64_MAX / TicksPerMillisecond;
  const double milliseconds = std::round(count * static_cast<double>(unit / TicksPerMillisecond));
  if (!(std::abs(milliseconds) <= kMostMilliseconds)) FailTooLong();
  return TimeSpan(static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond);
}

}  // namespace base
