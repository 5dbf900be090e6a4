#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/text/font.h"
#include "ui/text/ui_label.h"

namespace client {

/// Parses, measures, wraps and prints marked-up text; see markup.h. Indexes and lengths count
/// characters, and distances are in pixels. A character that the font lacks takes no room.
class SK_STATIC VEXAText {
 public:
  using Color = OrvanEngine::Color;
  using Font = OrvanEngine::Font;
  using FontStyle = OrvanEngine::FontStyle;
  using TextAlignment = OrvanEngine::TextAlignment;

  /// The opaque colour of the six hexadecimal digits at the offset, and the way back.
  static Color ParseColor(std::string_view text, int offset);
  static std::string EncodeColor(Color color);

  /// The length of the symbol whose bracket is at the index, or 0.
  static int ParseSymbol(std::string_view text, int index);
  /// These move the index past the symbol, if there is one. The second also applies it.
  static bool ParseSymbol(std::string_view text, int& index);
  static bool ParseSymbol(std::string_view text, int& index, ColorList& colors, bool premultiply);
  static std::optional<std::string> StripSymbols(const std::optional<std::string>& text);

  /// Moves the vertices from `indexOffset` on, a line `pos` wide, to the centre or the right.
  static void Align(VertexList& verts, int indexOffset, TextAlignment alignment, int pos,
                    int lineWidth, int fontSize);
  /// Appends a line feed, in place of a trailing space if there is one.
  static void EndLine(std::string& text);

  /// The width and height. A label that shows several lines makes the text as high as those.
  static OrvanEngine::Vector2 CalculatePrintedSize(std::string_view text, UILabel& label);
  static OrvanEngine::Vector2 CalculatePrintedSize(std::string_view text, Ref<Font> font, int size,
                                                   FontStyle style, bool encoding,
                                                   Handle<UILabel> label);
  /// The number of leading characters that fit the limit.
  static int GetCharIndexFitLength(std::string_view text, float lengthLimit, UILabel& label);
  /// The width of all the text, whatever the limit.
  static float GetStringPrintLength(std::string_view text, float lengthLimit, UILabel& label);
  /// The index from which the rest of the text fits. It knows no mark-up.
  static int CalculateOffsetToFit(std::string_view text, Ref<Font> font, int size, FontStyle style,
                                  int lineWidth);

  /// Breaks between words, and within one that is wider than a line. Symbols take no room, whatever
  /// `encoding` says. A `maxLines` of 0 sets no limit; only then can it report a cut, by false.
  static bool WrapText(std::string_view text, Ref<Font> font, int size, FontStyle style, int width,
                       int height, int maxLines, bool encoding, std::string& finalText);

  /// Fills the lists, which should be empty, with one quad for each glyph; see PrintText.
  /// `width` and `height` are not used.
  static void Print(std::string_view text, Ref<Font> font, int size, FontStyle style, Color color,
                    bool encoding, TextAlignment alignment, int lineWidth, bool premultiply,
                    VertexList& verts, UvList& uvs, ColorList& cols, OrvanEngine::Vector2 scale,
                    Color topColor, Color bottomColor, int spaceY, int spaceX, int width,
                    int height);
  /// The same with two quads for each glyph. This one prints escapes as they stand.
  static void Print(std::string_view text, Ref<Font> font, int size, FontStyle style, Color color,
                    bool encoding, TextAlignment alignment, int lineWidth, bool premultiply,
                    VertexList& verts, UvList& uvs, ColorList& cols, OrvanEngine::Vector2 scale,
                    Color topColor, Color middleColor, Color bottomColor, int spaceY, int spaceX,
                    int width, int height);
};

}  // namespace client
