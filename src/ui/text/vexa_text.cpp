/*
 * Converts UTF-8 text to UTF-32 and hands it to the mark-up reader, the glyph metrics or the
 * printer, so that positions count characters and not bytes. Symbol parsing goes through one
 * helper that cuts out the symbol at an index. Measuring builds the glyphs once for the whole text
 * and then walks it, adding up advances. Printing packs its arguments into the settings that
 * PrintText takes. Nothing is kept between calls.
 */
#include "ui/text/vexa_text.h"

#include "base/text.h"
#include "ui/common/vexa_tools.h"
#include "ui/text/markup.h"
#include "ui/text/text_printer.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// Empty where there is none.
std::u32string SymbolAt(std::string_view text, int index) {
  const std::u32string characters = base::ToUtf32(text);
  // A negative index would turn into a huge position and make `substr` throw, so an index outside
  // the text counts as having no symbol.
  if (index < 0 || index >= std::ssize(characters)) return {};
  const std::u32string_view rest = std::u32string_view(characters).substr(index);
  // A copy, because `characters`, which the view looks into, ends with this call.
  return std::u32string(rest.substr(0, markup::SymbolLength(rest, true)));
}

}  // namespace

Color VEXAText::ParseColor(std::string_view text, int offset) {
  return VEXATools::ParseColor(text, offset);
}

std::string VEXAText::EncodeColor(Color color) { return VEXATools::EncodeColor(color); }

int VEXAText::ParseSymbol(std::string_view text, int index) {
  return static_cast<int>(SymbolAt(text, index).size());
}

bool VEXAText::ParseSymbol(std::string_view text, int& index) {
  ColorList unused;
  return ParseSymbol(text, index, unused, false);
}

// Without a symbol at the index, neither the index nor the colours change. With one that takes
// eight characters, an index of 3 becomes 11.
bool VEXAText::ParseSymbol(std::string_view text, int& index, ColorList& colors, bool premultiply) {
  const std::u32string symbol = SymbolAt(text, index);
  if (symbol.empty()) return false;
  ApplySymbol(symbol, colors, premultiply);
  index += static_cast<int>(symbol.size());
  return true;
}

std::optional<std::string> VEXAText::StripSymbols(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::u32string characters = base::ToUtf32(*text);
  markup::StripSymbols(characters, true);
  return base::ToUtf8(characters);
}

void VEXAText::Align(VertexList& verts, int indexOffset, TextAlignment alignment, int pos,
                     int lineWidth, int) {
  AlignLine(verts, indexOffset, alignment, pos, lineWidth);
}

void VEXAText::EndLine(std::string& text) {
  std::u32string characters = base::ToUtf32(text);
  markup::EndLine(characters);
  text = base::ToUtf8(characters);
}

Vector2 VEXAText::CalculatePrintedSize(std::string_view text, UILabel& label) {
  return CalculatePrintedSize(text, label.measuring_font(), label.get_FontSize(),
                              label.get_FontStyle(), label.get_supportEncoding(), &label);
}

// `label` may be null. Here x is the width of the current line and y is its top. With a size of
// 20, advances of 10 and no label, "ab", a line feed and "c" leave `widest` at 20 and y at 20, so
// the result is 20 by 40.
Vector2 VEXAText::CalculatePrintedSize(std::string_view text, Ref<Font> font, int size,
                                       FontStyle style, bool encoding, Handle<UILabel> label) {
  if (!font || text.empty()) return {};
  const int label_lines = label ? base::Truncate(label->get_relativeSize().y) : 0;
  const std::u32string characters = base::ToUtf32(text);
  const Glyphs glyphs(font, size, style, characters);

  Vector2 printed;
  Pixels x = 0, y = 0, widest = 0;
  bool must_skip_lines = label_lines >= 2;
  for (std::u32string_view rest = characters; !rest.empty();) {
    markup::Token token = markup::Read(rest, markup::Measuring(encoding));
    if (token.is_newline()) {
      widest = std::max(widest, std::exchange(x, 0));
      y += size;
    } else if (std::exchange(must_skip_lines, false)) {
      y = Pixels{size} * label_lines;
      token.length = 1;  // The character that brings this about is not measured.
    } else if (token.is_printable()) {
      x += glyphs.Advance(token.character);
      // Set only by a printable character, so a line break at the end adds no height, and symbols
      // alone measure 0 by 0.
      printed = Vector2(std::max(x, widest), y + size);
    }
    rest.remove_prefix(token.length);
  }
  return printed;
}

int VEXAText::GetCharIndexFitLength(std::string_view text, float lengthLimit, UILabel& label) {
  const Ref<Font> font = label.measuring_font();
  if (!font) return 0;
  const std::u32string characters = base::ToUtf32(text);
  const Glyphs glyphs(font, label.get_FontSize(), label.get_FontStyle(), characters);

  // Starts at the full length, which no token's index equals, so the callback returns false only
  // for the token that overflows. With advances of 10 and a limit of 25, the third character
  // brings x to 30 and the result is 2. A width equal to the limit still fits.
  std::size_t fitting = characters.size();
  Pixels x = 0;
  const markup::Syntax syntax = markup::Measuring(label.get_supportEncoding());
  markup::ForEachToken(characters, syntax, [&](markup::Token token, std::size_t index) {
    if (!token.is_printable()) return true;
    x = std::max<Pixels>(x + glyphs.Advance(token.character), 0);
    if (x > lengthLimit) fitting = index;
    return fitting != index;
  });
  return static_cast<int>(fitting);
}

float VEXAText::GetStringPrintLength(std::string_view text, float, UILabel& label) {
  return CalculatePrintedSize(text, label).x;
}

int VEXAText::CalculateOffsetToFit(std::string_view text, Ref<Font> font, int size, FontStyle style,
                                   int lineWidth) {
  if (!font || lineWidth < 1) return 0;
  const std::u32string characters = base::ToUtf32(text);
  const Glyphs glyphs(font, size, style, characters);

  int index = static_cast<int>(characters.size());
  // Takes glyphs from the end while there is room. For three advances of 10 and a width of 25, the
  // room goes 15, 5, -5; the last one taken does not fit, so the result is 0 + 1. With a width of
  // 20 the room ends at exactly 0 and the index 1 stands.
  Pixels room = lineWidth;
  while (index > 0 && room > 0) room -= glyphs.Advance(characters[--index]);
  return room < 0 ? index + 1 : index;
}

void VEXAText::Print(std::string_view text, Ref<Font> font, int size, FontStyle style, Color color,
                     bool encoding, TextAlignment alignment, int lineWidth, bool premultiply,
                     VertexList& verts, UvList& uvs, ColorList& cols, Vector2 scale, Color topColor,
                     Color bottomColor, int spaceY, int spaceX, int, int) {
  if (font && !text.empty()) verts.Clear();
  // The settings are filled by position: `spaceY` comes before `spaceX`, and swapping the two
  // would still compile.
  PrintText(base::ToUtf32(text),
            {font, size, style, color, encoding, alignment, lineWidth, premultiply, scale, spaceY,
             spaceX, topColor, std::nullopt, bottomColor},
            verts, uvs, cols);
}

void VEXAText::Print(std::string_view text, Ref<Font> font, int size, FontStyle style, Color color,
                     bool encoding, TextAlignment alignment, int lineWidth, bool premultiply,
                     VertexList& verts, UvList& uvs, ColorList& cols, Vector2 scale, Color topColor,
                     Color middleColor, Color bottomColor, int spaceY, int spaceX, int, int) {
  PrintText(base::ToUtf32(text),
            {font, size, style, color, encoding, alignment, lineWidth, premultiply, scale, spaceY,
             spaceX, topColor, middleColor, bottomColor},
            verts, uvs, cols);
}

}  // namespace client
