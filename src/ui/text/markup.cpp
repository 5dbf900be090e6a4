/*
 * Splits text into colour symbols, escapes and plain characters, one token at a time. Read decides
 * what comes next, with SymbolLength for the brackets, while StripSymbols and ResolveLineBreaks
 * compact the string in place.
 */
#include "ui/text/markup.h"

#include <algorithm>

#include "ui/common/vexa_math.h"

namespace client::markup {
namespace {

bool IsHexDigit(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

int SymbolLength(std::u32string_view text, bool checks_digits) {
  if (text.size() >= kPopLength && text[1] == '-' && text[2] == ']') return kPopLength;
  if (text.size() < kColorLength || text[kColorLength - 1] != ']') return 0;
  return !checks_digits || std::ranges::all_of(text.substr(1, 6), IsHexDigit) ? kColorLength : 0;
}

Token Read(std::u32string_view text, Syntax syntax) {
  // A bracket that opens no symbol falls through and prints as itself.
  if (syntax.symbols && text[0] == '[') {
    if (const int length = SymbolLength(text, syntax.checks_digits)) return {length, 0};
  }
  if (syntax.escapes && text.starts_with(U"\\<")) return {2, '['};
  if (syntax.escapes && text.starts_with(U"\\>")) return {2, ']'};
  return {1, text[0]};
}

OrvanEngine::Color ColorAt(std::u32string_view text, int offset) {
  const auto digit = [&](std::int64_t place) {
    return VEXAMath::HexToDecimal(base::At(text, offset + place));
  };
  // The digits "80" give 8 * 16 + 0 = 128, and so about 0.502.
  const auto channel = [&](int place) { return (digit(place) * 16 + digit(place + 1)) / 255.0f; };
  return {channel(0), channel(2), channel(4)};
}

void StripSymbols(std::u32string& text, bool checks_digits) {
  std::size_t kept = 0;
  ForEachToken(text, {.symbols = true, .checks_digits = checks_digits}, [&](Token token, auto) {
    // kept never passes the token's index, so no unread character is overwritten.
    if (!token.is_symbol()) text[kept++] = token.character;
    return true;
  });
  text.resize(kept);
}

void ResolveLineBreaks(std::u32string& text) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // At the last character, text[i + 1] is the string's terminating null, which may be read.
    const bool is_break = text[i] == '\\' && text[i + 1] == 'n';
    text[kept++] = is_break ? U'\n' : text[i];
    if (is_break) ++i;
  }
  text.resize(kept);
}

void EndLine(std::u32string& text) {
  // A text that is just one space keeps it.
  if (text.size() >= 2 && text.back() == ' ') text.pop_back();
  text += '\n';
}

}  // namespace client::markup
