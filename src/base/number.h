#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Numbers as scripts, servers and stored files know them. Nothing here depends on the locale.

namespace base {

/// The integer part, toward zero. Unlike a cast it is defined for every input: it saturates, and
/// NaN gives 0.
template <std::integral Int = int>
constexpr Int Truncate(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value > static_cast<double>(Limits::min())) return static_cast<Int>(value);
  return value < 0 ? Limits::min() : 0;
}

/// The nearest whole number; a tie goes to the even one.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }

/// "True" or "False".
std::string FormatBool(bool value);

/// The general format: 7 significant digits for a float and 15 for a double, no trailing zeros,
/// and an exponent ("1E+15", "1E-05") where the plain form would need more.
std::string FormatNumber(float value);
std::string FormatNumber(double value);

/// Formats by a pattern: "F2" (fixed), "N0" (fixed, with thousands), "G4" (general), "D3" (whole,
/// padded), "X2" (hexadecimal), or a picture such as "0.0#". Throws Error for anything else.
std::string FormatNumber(double value, std::string_view pattern);

/// These skip surrounding white space and accept a sign. They give nothing for any other text, or
/// for a number out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace base
