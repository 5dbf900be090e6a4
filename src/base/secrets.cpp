#include "base/secrets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>

#include "base/text.h"

namespace base {
namespace {

// Parts that are found in no ordinary name.
constexpr std::array<std::string_view, 6> kSecretParts = {"token",  "password", "passwd",
                                                          "secret", "session",  "ticket"};

// Words that are a secret on their own, or at the end of a name run together, as "appkey".
constexpr std::array<std::string_view, 6> kSecretWords = {"key",       "keys", "sign",
                                                          "signature", "sig",  "pwd"};

// An HTTP header whose value is a scheme's name and then the credentials.
constexpr std::string_view kAuthorization = "authorization";

// What ends a value that is URL-encoded, as `token%3Dabc%26uid%3D1`, besides what ends any value:
// an encoded "&", ",", ";", blank, quote, "}" or "]".
constexpr std::array<std::string_view, 8> kEncodedEnds = {"%26", "%2C", "%3B", "%20",
                                                          "%22", "%27", "%7D", "%5D"};

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool IsSecretWord(std::string_view word) {
  return std::ranges::find(kSecretWords, word) != kSecretWords.end();
}

/// Whether a word of the name, cut at separators and where lower case turns to upper, is one.
bool HasSecretWord(std::string_view name) {
  std::string word;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    const bool ends = i == name.size() || !std::isalnum(static_cast<unsigned char>(name[i])) ||
                      (i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) &&
                       std::isupper(static_cast<unsigned char>(name[i])));
    if (ends && IsSecretWord(ToLower(word))) return true;
    if (ends) word.clear();
    if (i < name.size() && std::isalnum(static_cast<unsigned char>(name[i]))) word += name[i];
  }
  return false;
}

/// Past a closing quote of the name, escaped or not, if one is there.
std::size_t SkipQuote(std::string_view text, std::size_t at) {
  if (text.substr(at).starts_with("\\\"")) return at + 2;
  if (at < text.size() && (text[at] == '"' || text[at] == '\'')) return at + 1;
  return at;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

/// From an opening quote to the next one that is not escaped.
std::size_t EndOfQuoted(std::string_view text, std::size_t at, char quote) {
  for (++at; at < text.size() && text[at] != quote; ++at) {
    if (text[at] == '\\') ++at;
  }
  return std::min(at, text.size());
}

/// Up to the bracket that closes the one at `at`, over the brackets within quotes.
std::size_t EndOfNested(std::string_view text, std::size_t at) {
  int depth = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') at = EndOfQuoted(text, at, c);
    if (c == '{' || c == '[') ++depth;
    if ((c == '}' || c == ']') && --depth == 0) return at + 1;
  }
  return at;
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

/// Whether a URL's escape, such as "%3D", starts at `at`.
bool IsEscape(std::string_view text, std::size_t at) {
  return at + 2 < text.size() && text[at] == '%' && IsHex(text[at + 1]) && IsHex(text[at + 2]);
}

bool IsEscapeOf(std::string_view text, std::size_t at, std::string_view escape) {
  return IsEscape(text, at) && ToLower(text.substr(at, 3)) == ToLower(escape);
}

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

/// The separator of a name from its value at `at`: ":", "=", or "=" URL-encoded.
std::size_t SeparatorAt(std::string_view text, std::size_t at) {
  if (at < text.size() && (text[at] == ':' || text[at] == '=')) return 1;
  return IsEscapeOf(text, at, "%3D") ? 3 : 0;
}

/// The part of the value that starts at `at` which is masked.
Span ValueAt(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  if (rest.starts_with("\\\"")) {
    const std::size_t end = text.find("\\\"", at + 2);
    return {at + 2, end == std::string_view::npos ? text.size() : end};
  }
  if (rest.starts_with('"') || rest.starts_with('\'')) {
    return {at + 1, EndOfQuoted(text, at, rest.front())};
  }
  if (rest.starts_with('{') || rest.starts_with('[')) return {at, EndOfNested(text, at)};
  if (rest.starts_with("null")) return {at, at};
  std::size_t end = at;
  while (end < text.size() &&
         std::string_view("&,;}]) \t\r\n\"'<>").find(text[end]) == std::string_view::npos) {
    ++end;
  }
  return {at, end};
}

/// A URL-encoded value, which its escapes end too.
Span EncodedValueAt(std::string_view text, std::size_t at) {
  Span value = ValueAt(text, at);
  for (std::size_t i = value.begin; i < value.end; ++i) {
    const auto ends_here = [&](std::string_view end) { return IsEscapeOf(text, i, end); };
    if (std::ranges::any_of(kEncodedEnds, ends_here)) value.end = i;
  }
  return value;
}

/// Past the name of an authorization scheme, as "Bearer", and the blanks after it; `at` when none
/// is there.
std::size_t SkipScheme(std::string_view text, std::size_t at, std::size_t end) {
  std::size_t scheme_end = at;
  while (scheme_end < end && std::isalpha(static_cast<unsigned char>(text[scheme_end]))) {
    ++scheme_end;
  }
  const std::size_t credentials = SkipBlanks(text, scheme_end);
  return scheme_end > at && credentials > scheme_end && credentials < end ? credentials : at;
}

/// The credentials of an authorization header's value, which follow the scheme, when one is named.
Span CredentialsAt(std::string_view text, std::size_t at) {
  const Span value = ValueAt(text, at);
  if (value.begin != at) return {SkipScheme(text, value.begin, value.end), value.end};  // Quoted.
  return ValueAt(text, SkipScheme(text, at, text.size()));
}

/// The secret of the value that starts at `at`, after the separator and blanks.
Span SecretAt(std::string_view text, std::string_view name, std::size_t at, bool encoded) {
  if (ToLower(name).ends_with(kAuthorization)) return CredentialsAt(text, at);
  if (!NamesSecret(name)) return {};
  return encoded ? EncodedValueAt(text, at) : ValueAt(text, at);
}

/// The text of an element `<name>` or `<name attributes>` at `at` whose name NamesSecret, up to the
/// next tag; empty for anything else.
Span ElementTextAt(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && (IsNameChar(text[end]) || text[end] == ':')) ++end;
  if (end == at + 1 || !NamesSecret(text.substr(at + 1, end - at - 1))) return {};
  const std::size_t tag_end = text.find_first_of("<>", end);
  if (tag_end == text.npos || text[tag_end] != '>' || text[tag_end - 1] == '/') return {};
  const std::size_t value_end = std::min(text.find('<', tag_end), text.size());
  return {tag_end + 1, value_end};
}

}  // namespace

bool NamesSecret(std::string_view name) {
  const std::string lower = ToLower(name);
  const auto in_lower = [&](std::string_view part) { return lower.find(part) != lower.npos; };
  const auto ends_lower = [&](std::string_view word) { return lower.ends_with(word); };
  return std::ranges::any_of(kSecretParts, in_lower) ||
         std::ranges::any_of(kSecretWords, ends_lower) || HasSecretWord(name);
}

std::string MaskSecretValues(std::string_view text) {
  std::string masked;
  masked.reserve(text.size());
  std::size_t at = 0;
  const auto mask = [&](Span secret) {
    masked += text.substr(at, secret.begin - at);
    masked += kMaskedSecret;
    at = secret.end;
  };
  while (at < text.size()) {
    if (IsEscape(text, at)) {
      // An escape's digits are not the start of the name that follows it.
      masked += text.substr(at, 3);
      at += 3;
      continue;
    }
    if (text[at] == '<') {
      if (const Span secret = ElementTextAt(text, at); secret.begin < secret.end) {
        mask(secret);
        continue;
      }
    }
    if (!IsNameChar(text[at])) {
      masked += text[at++];
      continue;
    }
    const std::size_t name_begin = at;
    while (at < text.size() && IsNameChar(text[at])) ++at;
    masked += text.substr(name_begin, at - name_begin);

    const std::size_t next = SkipBlanks(text, SkipQuote(text, at));
    const std::size_t separator = SeparatorAt(text, next);
    if (separator == 0) continue;
    const Span secret = SecretAt(text, text.substr(name_begin, at - name_begin),
                                 SkipBlanks(text, next + separator), separator > 1);
    if (secret.begin < secret.end) mask(secret);
  }
  return masked;
}

}  // namespace base
