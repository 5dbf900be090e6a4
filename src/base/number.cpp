/*
 * Formats numbers by short patterns and parses them back, without regard to the locale.
 * FormatNumber sends a pattern made of 0, # and points to FormatPicture, and reads others as a
 * letter with an optional count. The fixed formats take the digits of the magnitude first and add
 * the sign last. The parsers share Parse, which accepts the whole text or nothing.
 */
#include "base/number.h"

#include <algorithm>
#include <charconv>

#include "base/error.h"
#include "base/text.h"

namespace base {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMostDigits = 99;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and is therefore
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses numbers out of range, and text with a rest, such as "12px".
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string FormatGeneral(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero equals zero and so prints without a sign.
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

/// The digits of a magnitude. As on paper, and unlike in printf, a tie rounds away from zero.
std::string FixedDigits(double value, int decimals) {
  // The step to the next larger double breaks the tie: 2.5 with no decimals gives 3, where the
  // formatter alone would round to the even 2.
  return fmt::format("{:.{}f}", value == 0 ? 0 : std::nextafter(std::abs(value), HUGE_VAL),
                     decimals);
}

std::string WithSign(double value, const std::string& digits) {
  // A value that rounds to zero gets no minus: -0.001 with two decimals is "0.00".
  const bool is_zero = digits.find_first_of("123456789") == std::string::npos;
  return value < 0 && !is_zero ? "-" + digits : digits;
}

std::string GroupThousands(std::string digits) {
  // Works leftwards from the point: 1234567.89 becomes 1234,567.89 and then 1,234,567.89.
  for (std::size_t at = std::min(digits.find('.'), digits.size()); at > 3; at -= 3) {
    digits.insert(at - 3, 1, ',');
  }
  return digits;
}

/// A picture has '0' for each digit that always shows, and '#' for one that shows unless zero.
std::string FormatPicture(double value, std::string_view picture) {
  const std::size_t point = std::min(picture.find('.'), picture.size());
  const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
  const std::size_t least_whole = std::ranges::count(picture.substr(0, point), '0');
  const std::size_t least_decimals = std::ranges::count(fraction, '0');

  // Rounds to as many decimals as the picture can show; the loop below then drops optional zeros.
  // With "0.0#", 1.5 becomes "1.50" and then "1.5".
  const std::string fixed = FixedDigits(value, static_cast<int>(fraction.size()));
  const std::vector<std::string_view> halves = Split(fixed, '.');
  std::string_view decimals = halves.size() > 1 ? halves[1] : "";
  while (decimals.size() > least_decimals && decimals.ends_with('0')) decimals.remove_suffix(1);
  // A lone zero is dropped and comes back only as padding: 0.5 is ".5" under "#.##" but "0.5"
  // under "0.##".
  const std::string_view whole = halves[0] == "0" ? "" : halves[0];
  return WithSign(
      value, fmt::format("{:0>{}}{}{}", whole, least_whole, decimals.empty() ? "" : ".", decimals));
}

}  // namespace

std::string FormatBool(bool value) { return value ? "True" : "False"; }

// Seven digits hide the noise of widening a float: 0.1f prints as 0.1, not 0.100000001490116.
std::string FormatNumber(float value) { return FormatGeneral(value, kFloatDigits); }

std::string FormatNumber(double value) { return FormatGeneral(value, kDoubleDigits); }

std::string FormatNumber(double value, std::string_view pattern) {
  if (pattern.empty() || !std::isfinite(value)) return FormatNumber(value);
  if (pattern.find_first_not_of("0#.") == std::string_view::npos) {
    return FormatPicture(value, pattern);
  }

  // A bare letter leaves no count, and each format then uses its own default.
  const std::optional<int> count = ParseInt32(pattern.substr(1));
  if (pattern.size() == 1 || (count && *count >= 0 && *count <= kMostDigits)) {
    const auto whole = Truncate<std::int64_t>(value);
    switch (ToUpper(pattern).front()) {
      case 'F':
        return WithSign(value, FixedDigits(value, count.value_or(2)));
      case 'N':
        return WithSign(value, GroupThousands(FixedDigits(value, count.value_or(2))));
      case 'G':
        return FormatGeneral(value, count.value_or(0) > 0 ? *count : kDoubleDigits);
      case 'D':
        // The width includes the minus, so a negative number gets one more: -5 under "D3" is
        // "-005".
        return fmt::format("{:0{}}", whole, count.value_or(1) + (whole < 0));
      case 'X': {
        const std::string digits = fmt::format("{:0{}X}", whole, count.value_or(1));
        return pattern.front() == 'x' ? ToLower(digits) : digits;
      }
    }
  }
  // Reached by unknown letters as well as by counts that are malformed or out of range.
  Fail("\"{}\" is no number format", pattern);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) { return Parse<std::int32_t>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace base
