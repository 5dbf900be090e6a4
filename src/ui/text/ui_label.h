#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/text/ui_font.h"
#include "ui/widgets/ui_widget.h"

namespace client {

/// A widget that shows a text; see markup.h for its colours.
///
/// Its width and height are those of an em, not of the text: a label whose dimensions equal its
/// font size prints in pixels. The pivot's column aligns the lines. It measures and wraps with the
/// shared font even where it prints with one of its own.
class UILabel : public UIWidget {
 public:
  enum class Effect { None, Shadow, Outline, Shadow2, Outline8 };

  /// Set by every change, for an observer to clear.
  SK_TRANSIENT bool mSelfChanged = true;
  /// The printed width less the last letter spacing, in ems, as of the last `relativeSize`.
  SK_TRANSIENT float realRelativeSizeX = 0;
  OrvanEngine::Vector2 offset = {0, -1};   ///< Kept for the scripts.
  OrvanEngine::Vector2 offset2 = {10, 8};  ///< The margin that SetLabelSprite adds.

  /// Any bytes will do. A backslash and an "n" break the line.
  const std::string& get_text() const { return mText; }
  void set_text(const std::string& text);
  void SetFloatText(float value);
  /// The text as it is printed: wrapped, cut or masked.
  std::string get_processedText();
  void ProcessText();
  /// Whether the text has yet to be processed.
  bool get_hasChanged() const { return mShouldBeProcessed || mEffectColor != mLastColor; }
  void set_hasChanged(bool changed);

  Ref<UIFont> get_font();
  void set_font(Ref<UIFont> font);
  /// The font that it prints with: its own, or else the shared one.
  Ref<OrvanEngine::Font> get_TrueTypeFont();
  void set_TrueTypeFont(Ref<OrvanEngine::Font> font);
  /// Writing also sets the dimensions.
  int get_FontSize() const { return mFontSize; }
  void set_FontSize(int size);
  OrvanEngine::FontStyle get_FontStyle() const { return mFontStyle; }
  void set_FontStyle(OrvanEngine::FontStyle style) { Change(mFontStyle, style); }

  /// In pixels, of which only whole ems count for wrapping; 0 or less sets no limit.
  int get_lineWidth() const { return mMaxLineWidth; }
  void set_lineWidth(int width) { Change(mMaxLineWidth, width); }
  int get_lineSpacingY() const { return mSpaceingY; }
  void set_lineSpacingY(int pixels) { Change(mSpaceingY, pixels); }
  /// The pixels after each glyph: those written here, or what FixedWidthForChinese comes to.
  int get_FontSpacingX();
  void set_FontSpacingX(int pixels) { Change(mSpaceingX, pixels); }
  /// Spreads the full-width characters of a centred single line over this many pixels.
  int get_FixedWidthForChinese() const { return fixedWidthForChinese; }
  void set_FixedWidthForChinese(int pixels) { Change(fixedWidthForChinese, pixels); }

  /// Turning either of these on turns `password` off, and changing that turns both of them off.
  bool get_supportEncoding() const { return mEncoding; }
  void set_supportEncoding(bool encoding);
  bool mEncodingValue() const { return mEncoding; }
  bool get_multiLine() const { return mMultiline; }
  void set_multiLine(bool multiline);
  bool get_password() const { return mPassword; }
  void set_password(bool password);
  bool get_showLastPasswordChar() const { return mShowLastChar; }
  void set_showLastPasswordChar(bool show) { Change(mShowLastChar, show); }

  Effect get_effectStyle() const { return mEffectStyle; }
  void set_effectStyle(Effect effect) { Change(mEffectStyle, effect); }
  int get_effectStyleInt() const { return static_cast<int>(mEffectStyle); }
  void set_effectStyleInt(int effect) { set_effectStyle(static_cast<Effect>(effect)); }
  OrvanEngine::Color get_effectColor() const { return mEffectColor; }
  void set_effectColor(OrvanEngine::Color color);
  void SetEffectColorByString(std::string_view colorStr);
  /// Makes an outline thicker. Drawing keeps it within 1 and two thirds of the font size.
  int get_outLineValue() const { return mOutLineValue; }
  void set_outLineValue(int value) { Change(mOutLineValue, value); }

  /// The gradient that is multiplied into each glyph.
  OrvanEngine::Color get_TopColor() const { return mTopColor; }
  void set_TopColor(OrvanEngine::Color color);
  OrvanEngine::Color get_BottomColor() const { return mBottomColor; }
  void set_BottomColor(OrvanEngine::Color color);

  /// The size of the text in ems; at least the line width, and one line.
  OrvanEngine::Vector2 get_relativeSize() override;
  float GetRelativeSizeY() { return get_relativeSize().y; }
  /// The width in ems of a text, or of its own, times the local x scale; 0 before it has a font.
  float GetSizeX(std::string_view text);
  float GetSizeX();
  /// Sizes a background to the line width and the text's height.
  void SetLabelSprite(UIWidget& sprite);

  /// Snaps the position so that the glyphs fall on whole pixels.
  void MakePixelPerfect() override;
  /// The same, for a label that is not turned and whose scale is its font size.
  void MakePositionPerfect();

  /// That of the font.
  Ref<OrvanEngine::Material> get_material() override;
  void MarkAsChanged() override;
  void OnFill(VertexList& verts, UvList& uvs, ColorList& cols) override;

  SK_HOST_SECTION;

  Ref<OrvanEngine::Font> measuring_font() { return get_font()->get_TrueTypeFont(); }

  /// The shared font has another font to print with: unless the label has its own, it fills again.
  void OnSharedFontReplaced();

 protected:
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

  /// What a kind of label prints differently. A middle colour splits each glyph into two quads.
  virtual std::optional<OrvanEngine::Color> PrintedMiddleColor() const { return std::nullopt; }
  /// Where the copies of an effect lie, in steps, and how long a step is, in ems.
  virtual std::span<const OrvanEngine::Vector2> EffectCopies(float& step);

 private:
  template <class T>
  bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    MarkAsChanged();
    return true;
  }

  void ForgetMaterial();
  void ProcessIfChanged();
  void Process();
  int LetterSpacing() const;
  UIFont::Metrics Metrics();
  OrvanEngine::Vector2 TextOffset(OrvanEngine::Vector2 relative_size) const;
  void AddEffect(VertexList& verts, UvList& uvs, ColorList& cols);
  float OutlineStep();
  void SnapPosition(OrvanEngine::Vector2 pixels_per_em);

  SK_AUTHORED std::string mText;
  SK_AUTHORED int mMaxLineWidth = 0;
  SK_AUTHORED bool mEncoding = true;
  SK_AUTHORED bool mMultiline = true;
  SK_AUTHORED bool mPassword = false;
  SK_AUTHORED bool mShowLastChar = false;
  SK_AUTHORED Effect mEffectStyle = Effect::None;
  SK_AUTHORED OrvanEngine::Color mEffectColor = OrvanEngine::Color::get_black();
  SK_AUTHORED OrvanEngine::Color mTopColor = OrvanEngine::Color::get_white();
  SK_AUTHORED OrvanEngine::Color mBottomColor = OrvanEngine::Color::get_white();
  SK_AUTHORED int mOutLineValue = 1;
  SK_AUTHORED int mSpaceingY = 0;
  SK_AUTHORED int mSpaceingX = 0;
  SK_AUTHORED int mFontSize = UIFont::kDefaultSize;
  SK_AUTHORED OrvanEngine::FontStyle mFontStyle = OrvanEngine::FontStyle::Normal;
  SK_AUTHORED Ref<OrvanEngine::Font> mTrueTypeFont;
  SK_AUTHORED int fixedWidthForChinese = 0;
  SK_AUTHORED float mLineWidth = 0;  // Where older templates keep mMaxLineWidth.

  Ref<UIFont> mNewFont;
  Ref<OrvanEngine::Material> mCacheMat;
  Ref<OrvanEngine::Font> mCacheMatFont;  // Whose material mCacheMat is.

  // The last processing: what it was made from, and what came of it.
  bool mShouldBeProcessed = true;
  std::string mLastText;
  std::u32string characters_;  // Those of mLastText, with its line breaks resolved.
  int mLastFontWidth = 0;
  OrvanEngine::Color mLastColor = OrvanEngine::Color::get_black();
  std::u32string mProcessedText;
};

}  // namespace client
