#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"

namespace client {

/// Converts among booleans, numbers, 64-bit ids and texts. Nil gives false, 0 or the empty text.
/// Throws for a text that does not parse, and for a number that does not fit.
class SK_STATIC Convert {
 public:
  /// A number is true unless it is 0; a text must be "true" or "false", in any case.
  static bool ToBoolean(const Any& value);

  /// A fraction is rounded to the nearest whole number, a tie to the even one.
  static int ToInt32(const Any& value);
  static std::int64_t ToInt64(const Any& value);

  /// Reads digits in the base 2, 8, 10 or 16. In any but 10, the top bit is the sign.
  static int ToInt32(const std::string& digits, int radix);

  static double ToDouble(const Any& value);

  static std::string ToString(const Any& value) { return value.ToString(); }
  static std::string ToString(int value, int radix);
};

}  // namespace client
