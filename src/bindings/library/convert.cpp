#include "bindings/library/convert.h"

#include <charconv>
#include <utility>

#include "base/error.h"
#include "base/text.h"

namespace client {
namespace {

using Kind = Any::Kind;

[[noreturn]] void FailConversion(const Any& value, std::string_view target) {
  base::Fail("Cannot convert \"{}\" to {}", value.ToString(), target);
}

void CheckRadix(int radix) {
  if (radix != 2 && radix != 8 && radix != 10 && radix != 16) base::Fail("Invalid base {}", radix);
}

}  // namespace

bool Convert::ToBoolean(const Any& value) {
  if (value.kind() != Kind::kString) return ToDouble(value) != 0;
  // Case and surrounding blanks do not count, so " TRUE " is true.
  const std::string word = base::ToLower(base::Trim(value.As<std::string>()));
  if (word != "true" && word != "false") FailConversion(value, "Boolean");
  return word == "true";
}

int Convert::ToInt32(const Any& value) {
  const std::int64_t wide = ToInt64(value);
  // The check comes before the cast, so 2147483648 throws instead of wrapping to a negative
  // number.
  if (!std::in_range<int>(wide)) FailConversion(value, "Int32");
  return static_cast<int>(wide);
}

std::int64_t Convert::ToInt64(const Any& value) {
  // Returned as it is, since a double has only 53 bits of precision and would alter large ids.
  if (value.kind() == Kind::kInt64) return value.As<std::int64_t>();
  if (value.kind() == Kind::kString) {
    if (const auto parsed = base::ParseInt64(value.As<std::string>())) return *parsed;
  } else if (const double whole = base::RoundHalfEven(ToDouble(value)); std::abs(whole) < 0x1p63) {
    // The bound keeps this cast defined, and NaN fails it too. 2.5 gives 2, and 3.5 gives 4.
    return static_cast<std::int64_t>(whole);
  }
  FailConversion(value, "Int64");
}

int Convert::ToInt32(const std::string& digits, int radix) {
  CheckRadix(radix);
  if (radix == 10) return ToInt32(digits);
  const char* const last = digits.data() + digits.size();
  std::uint32_t bits = 0;
  // Parsing as unsigned lets the top bit through: "FFFFFFFF" in base 16 gives -1. A minus sign, an
  // empty text or trailing characters fail.
  const auto [end, error] = std::from_chars(digits.data(), last, bits, radix);
  if (error != std::errc() || end != last) FailConversion(digits, "Int32");
  return static_cast<int>(bits);
}

double Convert::ToDouble(const Any& value) {
  if (value.kind() == Kind::kBool) return value.As<bool>() ? 1 : 0;
  if (value.kind() != Kind::kString) return value.As<double>();
  const std::optional<double> parsed = base::ParseDouble(value.As<std::string>());
  if (!parsed) FailConversion(value, "Double");
  return *parsed;
}

std::string Convert::ToString(int value, int radix) {
  CheckRadix(radix);
  if (radix == 10) return std::to_string(value);
  // Base 2 needs the most room: a negative value fills the 32 digits exactly. No terminator is
  // written, so the end comes from to_chars.
  char digits[32];
  const auto written =
      std::to_chars(digits, std::end(digits), static_cast<std::uint32_t>(value), radix);
  return {digits, written.ptr};
}

}  // namespace client
