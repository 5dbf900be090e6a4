#pragma once

#include <string>

#include "base/types/annotations.h"

namespace client {

/// The encodings that scripts need to talk to web services.
class SK_STATIC EncodeUtil {
 public:
  /// A plus sign stays one, and so does an ill-formed escape.
  static std::string UrlDecode(const std::string& text);
  /// Escapes all but letters, digits and "-_.~".
  static std::string UrlEncode(const std::string& text);

  /// Resolves the backslash escapes of a regular expression: a letter such as "n", "u" with four
  /// hexadecimal digits, "x" with two, an octal number, "c" with a letter, or a punctuation mark.
  /// Throws for any other.
  static std::string UnicodeToString(const std::string& text);

  /// Base64 of the text's HMAC-SHA1.
  static std::string ToSHABase64(const std::string& text, const std::string& key);

  static std::string ToBase64(const std::string& text);
  /// Throws for a text that is not Base64.
  static std::string BackBase64(const std::string& text);
};

}  // namespace client
