#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math/color.h"

// The mark-up of texts: "[RRGGBB]" pushes a colour and "[-]" pops it; "\<" and "\>" stand for the
// square brackets themselves.

namespace client::markup {

inline constexpr int kPopLength = 3;
inline constexpr int kColorLength = 8;

/// What a reader takes for mark-up.
struct Syntax {
  bool symbols = false;
  bool checks_digits = false;  ///< Without it, any six characters in brackets are a colour.
  bool escapes = false;
};

/// Printing checks the digits of a colour, and measuring does not.
constexpr Syntax Printing(bool encoding) { return {encoding, true, encoding}; }
constexpr Syntax Measuring(bool encoding) { return {encoding, false, encoding}; }

/// A symbol, or the one or two characters that print as one.
struct Token {
  int length = 1;
  char32_t character = 0;  ///< 0 for a symbol.

  bool is_symbol() const { return length >= kPopLength; }
  bool is_newline() const { return character == '\n'; }
  bool is_printable() const { return character >= ' '; }
};

/// The token at the start of a text that is not empty.
Token Read(std::u32string_view text, Syntax syntax);

/// Calls `visit(token, index)` for each token, for as long as that returns true.
template <class Visit>
void ForEachToken(std::u32string_view text, Syntax syntax, Visit visit) {
  for (std::size_t index = 0; index < text.size();) {
    const Token token = Read(text.substr(index), syntax);
    if (!visit(token, index)) return;
    index += token.length;
  }
}

/// The length of the symbol that the text starts with, or 0. Its first character is taken for the
/// opening bracket.
int SymbolLength(std::u32string_view text, bool checks_digits);

/// The opaque colour of six digits. Throws when the text ends before them.
OrvanEngine::Color ColorAt(std::u32string_view text, int offset);

/// These work in place. The second turns each backslash-n into a line feed.
void StripSymbols(std::u32string& text, bool checks_digits);
void ResolveLineBreaks(std::u32string& text);

/// Ends a wrapped line with a line feed, in place of a trailing space if it has one.
void EndLine(std::u32string& text);

}  // namespace client::markup
