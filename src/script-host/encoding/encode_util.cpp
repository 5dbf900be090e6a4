/*
 * Converts script texts to and from URL escapes, Base64, a keyed digest and backslash escapes. All
 * but the last are handed straight to the base library. UnicodeToString goes from one backslash to
 * the next, and the Take helpers shorten the same view as they read, so each begins where the last
 * one stopped. An escape that fits no rule ends in FailEscape, which throws.
 */
#include "script-host/encoding/encode_util.h"

#include <algorithm>
#include <charconv>

#include "base/crypto/base64.h"
#include "base/crypto/digest.h"
#include "base/error.h"
#include "base/http/url.h"
#include "base/text.h"

namespace client {
namespace {

[[noreturn]] void FailEscape() { base::Fail("The text has an unrecognized escape sequence"); }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWordCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

/// Takes from `least` to `most` digits off the front of the text.
char16_t TakeNumber(std::string_view& text, int radix, std::size_t least, std::size_t most) {
  const std::string_view digits = text.substr(0, most);
  unsigned value = 0;
  // Parsing stops at the first character that is no digit of the radix, or after `most`
  // characters. In octal with a limit of 3, "1019" gives 65, the letter A, and leaves "9".
  const std::size_t used =
      std::from_chars(digits.begin(), digits.end(), value, radix).ptr - digits.begin();
  if (used < least) FailEscape();
  text.remove_prefix(used);
  return static_cast<char16_t>(value);
}

char TakeCharacter(std::string_view& text) {
  if (text.empty()) FailEscape();
  const char first = text.front();
  text.remove_prefix(1);
  return first;
}

/// Takes what follows a backslash off the front of the text, and gives the unit that it stands for.
char16_t TakeEscape(std::string_view& text) {
  constexpr std::string_view kLetters = "abtnvfre";
  constexpr std::string_view kControls = "\a\b\t\n\v\f\r\x1b";

  if (!text.empty() && text.front() >= '0' && text.front() <= '7') {
    // Three octal digits can exceed a byte, so the mask keeps the low eight bits: 777 is 511 and
    // becomes 255.
    return TakeNumber(text, 8, 1, 3) & 0xFF;
  }
  const char kind = TakeCharacter(text);
  if (kind == 'u') return TakeNumber(text, 16, 4, 4);
  if (kind == 'x') return TakeNumber(text, 16, 2, 2);
  if (kind == 'c') {
    const char letter = TakeCharacter(text);
    if (!IsLetter(letter)) FailEscape();
    // The low five bits are the same for both cases of a letter: J and j both give 10, a line
    // feed.
    return letter & 0x1F;
  }
  if (const std::size_t at = kLetters.find(kind); at != kLetters.npos) return kControls[at];
  // What is left may only be an ASCII character that is no letter, digit or underscore. A
  // backslash before a full stop gives the full stop, while one before 8 or before a multi-byte
  // character fails.
  if (IsWordCharacter(kind) || (kind & 0x80) != 0) FailEscape();
  return kind;
}

}  // namespace

std::string EncodeUtil::UrlDecode(const std::string& text) { return base::UnescapeUrl(text); }

std::string EncodeUtil::UrlEncode(const std::string& text) { return base::EscapeUrlData(text); }

std::string EncodeUtil::UnicodeToString(const std::string& text) {
  std::u16string units;  // Two escapes may be the halves of one character.
  for (std::string_view rest = text;;) {
    const std::size_t backslash = rest.find('\\');
    // Without a backslash, find gives npos and substr takes the whole rest, which is empty after a
    // final escape.
    units += base::ToUtf16(rest.substr(0, backslash));
    if (backslash == rest.npos) return base::ToUtf8(units);
    rest.remove_prefix(backslash + 1);
    units += TakeEscape(rest);
  }
}

std::string EncodeUtil::ToSHABase64(const std::string& text, const std::string& key) {
  return base::EncodeBase64(base::HmacSha1(text, key));
}

std::string EncodeUtil::ToBase64(const std::string& text) { return base::EncodeBase64(text); }

std::string EncodeUtil::BackBase64(const std::string& text) { return base::DecodeBase64(text); }

}  // namespace client
