#include "base/text.h"

#include <algorithm>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

bool IsCharacter(char32_t code) {
  return code <= 0x10FFFF && !IsHighSurrogate(code) && !IsLowSurrogate(code);
}

/// Replaces each ill-formed byte. (utf8::replace_invalid throws when the text ends in one.)
std::string Repair(std::string_view text) {
  std::string repaired;
  for (auto rest = text.begin();;) {
    const auto bad = utf8::find_invalid(rest, text.end());
    repaired.append(rest, bad);
    if (bad == text.end()) return repaired;
    utf8::append(kReplacement, std::back_inserter(repaired));
    rest = bad + 1;
  }
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

}  // namespace

std::u32string ToUtf32(std::string_view utf8) { return utf8::utf8to32(Repair(utf8)); }

std::u16string ToUtf16(std::string_view utf8) { return utf8::utf8to16(Repair(utf8)); }

std::string ToUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    utf8::append(IsCharacter(code) ? code : kReplacement, std::back_inserter(text));
  }
  return text;
}

std::string ToUtf8(std::u16string_view units) {
  std::u32string characters;
  for (const char32_t unit : units) {
    if (IsLowSurrogate(unit) && !characters.empty() && IsHighSurrogate(characters.back())) {
      characters.back() = 0x10000 + ((characters.back() - 0xD800) << 10) + (unit - 0xDC00);
    } else {
      characters.push_back(unit);
    }
  }
  return ToUtf8(characters);
}

std::size_t CountCharacters(std::string_view utf8) { return ToUtf32(utf8).size(); }

std::string_view SkipByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string DecodeText(std::string_view bytes) {
  const bool big_endian = bytes.starts_with("\xFE\xFF");
  if (!big_endian && !bytes.starts_with("\xFF\xFE")) return std::string(SkipByteOrderMark(bytes));
  std::u16string units;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const unsigned char first = bytes[i];
    const unsigned char second = bytes[i + 1];
    units += static_cast<char16_t>(big_endian ? first << 8 | second : second << 8 | first);
  }
  return ToUtf8(units);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  while (!from.empty()) {
    const std::size_t at = text.find(from);
    if (at == std::string_view::npos) break;
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

}  // namespace base
