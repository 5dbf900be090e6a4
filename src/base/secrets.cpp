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
constexpr std::array<std::string_view, 5> kSecretWords = {"key", "keys", "sign", "signature",
                                                          "pwd"};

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

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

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
  while (at < text.size()) {
    if (!IsNameChar(text[at])) {
      masked += text[at++];
      continue;
    }
    const std::size_t name_begin = at;
    while (at < text.size() && IsNameChar(text[at])) ++at;
    masked += text.substr(name_begin, at - name_begin);

    std::size_t next = SkipBlanks(text, SkipQuote(text, at));
    if (next >= text.size() || (text[next] != ':' && text[next] != '=')) continue;
    if (!NamesSecret(text.substr(name_begin, at - name_begin))) continue;
    const Span value = ValueAt(text, SkipBlanks(text, next + 1));
    if (value.begin == value.end) continue;

    masked += text.substr(at, value.begin - at);
    masked += kMaskedSecret;
    at = value.end;
  }
  return masked;
}

}  // namespace base
