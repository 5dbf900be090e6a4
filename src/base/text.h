#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Texts are UTF-8 in a std::string everywhere. The conversions are for code that counts characters
// or UTF-16 units. None of them fails: what is ill-formed becomes U+FFFD.

namespace base {

std::u32string ToUtf32(std::string_view utf8);
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u32string_view characters);
std::string ToUtf8(std::u16string_view units);

std::size_t CountCharacters(std::string_view utf8);

/// The text less a leading UTF-8 byte-order mark.
std::string_view SkipByteOrderMark(std::string_view text);

/// The text in a file or a reply: UTF-8, unless a byte-order mark says UTF-16. The mark is dropped.
std::string DecodeText(std::string_view bytes);

/// These change ASCII letters only, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The text less the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Replaces every occurrence, from left to right. An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

/// A hash map from texts that can be searched with a string_view, without allocating.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace base
