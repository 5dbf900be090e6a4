#pragma once

#include <string>

#include "base/types/annotations.h"

namespace client {

class SK_STATIC HashSecurity {
 public:
  /// The text's MD5, as 32 lower-case hexadecimal digits.
  static std::string Encrypt(const std::string& text);
};

}  // namespace client
