#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math/rect.h"
#include "ui/text/text_printer.h"

namespace client {

/// Measures, wraps and prints for labels, which all share one of these.
///
/// Sizes are in ems: pixels divided by the font size. Where `trueFont` is none, it is this
/// object's. The short forms stand for size 24, the normal style and no letter spacing.
class UIFont : public HostObject {
 public:
  using Color = OrvanEngine::Color;
  using Font = OrvanEngine::Font;
  using FontStyle = OrvanEngine::FontStyle;

  enum class Alignment { Left, Center, Right };

  UIFont();

  /// The shared one.
  static Ref<UIFont> CreateInstance();

  /// "UI/Fonts/New", or else any font that is loaded; and "UI/Fonts/HZGB". A font that the pack
  /// lacks is asked of the loader again only once it has read another index, so that its line is
  /// logged once rather than in every frame.
  static Ref<Font> get_DefaultFont();
  static Ref<Font> get_ArtFont();

  /// The default font, until one is set. The labels that print with this one are filled anew.
  Ref<Font> get_TrueTypeFont();
  void set_TrueTypeFont(Ref<Font> font);

  /// Kept for the scripts.
  OrvanEngine::Rect get_uvRect() const { return mUVRect; }
  void set_uvRect(OrvanEngine::Rect rect) { mUVRect = rect; }
  std::string get_spriteName() const { return ""; }

  /// Has the font prepare the glyphs of the text.
  void RefreshText(std::string_view txt, int fontSize, FontStyle fontStyle, Ref<Font> trueFont);

  OrvanEngine::Vector2 CalculatePrintedSize(std::string_view text, int SpacingY, bool encoding);
  OrvanEngine::Vector2 CalculatePrintedSize(std::string_view text, int SpacingY, bool encoding,
                                            int fontSize);
  OrvanEngine::Vector2 CalculatePrintedSize(std::string_view text, int SpacingY, bool encoding,
                                            int fontSize, FontStyle fontStyle, int SpacingX,
                                            Ref<Font> trueFont);

  /// Breaks at the character that overflows, wherever in a word that is; a single line ends there.
  std::string WrapText(std::string_view text, float maxWidth, bool multiline, bool encoding);
  std::string WrapText(std::string_view text, float maxWidth, bool multiline, bool encoding,
                       int fontSize);
  std::string WrapText(std::string_view text, float maxWidth, bool multiline, bool encoding,
                       int fontSize, FontStyle fontStyle, int SpaceingX, Ref<Font> trueFont);

  /// VEXAText::Print, scaled so that an em is `width` by `height`.
  void Print(std::string_view text, Color color, Color topColor, Color bottomColor,
             VertexList& verts, UvList& uvs, ColorList& cols, bool encoding, Alignment alignment,
             int lineWidth, int SpacingY, int fontSize, FontStyle fontStyle, int SpacingX,
             Ref<Font> trueFont, int width, int height);
  void Print(std::string_view text, Color color, Color topColor, Color middleColor,
             Color bottomColor, VertexList& verts, UvList& uvs, ColorList& cols, bool encoding,
             Alignment alignment, int lineWidth, int SpacingY, int fontSize, FontStyle fontStyle,
             int SpacingX, Ref<Font> trueFont, int width, int height);

  static void EndLine(std::string& text);

  /// Has the labels that print with the font filled again, because its glyphs have moved.
  void RefreshAllLables(Ref<Font> font);
  /// Has the running labels of this object filled again.
  void MarkAsDirty();

  bool References(Ref<UIFont> font) const { return font == this; }
  static bool CheckIfRelated(Ref<UIFont> a, Ref<UIFont> b) { return a && a == b; }
  static OrvanEngine::TextAlignment GetTextAlign(Alignment alignment);

  SK_HOST_SECTION;

  static constexpr int kDefaultSize = 24;

  /// What decides the room that a text takes.
  struct Metrics {
    Ref<Font> font;
    int size = kDefaultSize;
    FontStyle style = FontStyle::Normal;
    int space_x = 0;
    bool encoding = false;
  };

  /// CalculatePrintedSize and WrapText for labels: these allocate nothing once they have run.
  static OrvanEngine::Vector2 Measure(std::u32string_view text, const Metrics& metrics,
                                      int space_y);
  static void Wrap(std::u32string_view text, const Metrics& metrics, float max_width,
                   bool multiline, std::u32string& wrapped);

  /// The scale that makes an em `width` by `height`.
  static OrvanEngine::Vector2 PrintScale(int font_size, int width, int height);

 private:
  Ref<Font> OrOwn(Ref<Font> font) { return font ? font : get_TrueTypeFont(); }

  Ref<Font> mTrueTypeFont;
  OrvanEngine::Rect mUVRect = {0, 0, 1, 1};
};

}  // namespace client
