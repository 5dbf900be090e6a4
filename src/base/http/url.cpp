/*
 * Percent-encodes and decodes URL text byte by byte. The three public escapers share Escape and
 * differ in the predicate that says which characters stay; EncodeForm builds on the strictest.
 */
#include "base/http/url.h"

#include <charconv>
#include <cstdint>

#include <fmt/core.h>

#include "base/function_ref.h"
#include "base/text.h"

namespace base {
namespace {

bool IsAmong(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         IsAmong(c, "-._~");
}

std::string Escape(std::string_view text, FunctionRef<bool(char)> stays) {
  std::string escaped;
  for (const char c : text) {
    if (stays(c)) {
      escaped += c;
    } else {
      // Without the cast, a byte above 7F could be formatted as a negative number. The two bytes
      // of a UTF-8 "é" become %C3%A9.
      escaped += fmt::format("%{:02X}", static_cast<std::uint8_t>(c));
    }
  }
  return escaped;
}

std::string EscapeFormText(std::string_view text) {
  // A plus in the text is already %2B by now, so "a b+c" gives "a+b%2Bc".
  return ReplaceAll(EscapeUrlData(text), "%20", "+");
}

}  // namespace

std::string EscapeUrlData(std::string_view text) {
  return Escape(text, [](char c) { return IsUnreserved(c); });
}

std::string EscapeUrl(std::string_view text) {
  // The percent sign does not stay, so an existing %20 becomes %2520.
  return Escape(text, [](char c) { return IsUnreserved(c) || IsAmong(c, ":/?#[]@!$&'()*+,;="); });
}

std::string EscapeUnsendable(std::string_view url) {
  // Here the percent sign stays, and existing escapes survive.
  return Escape(url, [](char c) { return c > ' ' && c <= '~'; });
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* const at = text.data() + i;
    std::uint8_t byte = 0;
    // Both digits must be present and hexadecimal: "%4" and "%zz" are copied unchanged.
    const bool is_escape = *at == '%' && i + 2 < text.size() &&
                           std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3;
    plain += is_escape ? static_cast<char>(byte) : *at;
    if (is_escape) i += 2;
  }
  return plain;
}

std::string EncodeForm(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += EscapeFormText(name) + '=' + EscapeFormText(value);
  }
  return body;
}

}  // namespace base
