// A label's properties, and how its text is processed and measured. Its quads are made in
// ui_label_fill.cpp.

#include "ui/text/ui_label.h"

#include "base/text.h"
#include "ui/common/vexa_math.h"
#include "ui/text/markup.h"

namespace client {

using namespace OrvanEngine;

namespace {

// At size 24 this is 2,400,000 pixels, so for practical texts only a newline ends a single line
// wrapped to it.
constexpr float kUnlimitedEms = 100000;
constexpr float kMinWidthInEms = 0.5f;

}  // namespace

void UILabel::OnStart() {
  // The value is moved over once and leaves 0 behind, so another start does not overwrite a line
  // width set since.
  if (mLineWidth > 0) set_lineWidth(Mathf::RoundToInt(std::exchange(mLineWidth, 0)));
  get_font()->RefreshText(mText, mFontSize, mFontStyle, mTrueTypeFont);
}

// The font's texture may be made anew meanwhile.
void UILabel::OnApplicationPause(bool) { MarkAsChanged(); }

void UILabel::MarkAsChanged() { mChanged = mShouldBeProcessed = mSelfChanged = true; }

void UILabel::set_text(const std::string& text) {
  // An unchanged text costs no layout, and an empty one is not laid out here.
  if (!Change(mText, text) || text.empty()) return;
  // One that goes with its object is not shown again, so what the text lays out to is only worked
  // out if asked for: a field that loses its focus as it goes gives its label its placeholder.
  if (owner() && owner()->is_dying()) return MarkAsChanged();
  ProcessText();
}

void UILabel::SetFloatText(float value) { set_text(base::FormatNumber(value)); }

void UILabel::set_hasChanged(bool changed) {
  // Passing false lowers only this flag. mChanged can only be raised here, so processing the text
  // does not lose a change that is still to be drawn.
  mShouldBeProcessed = changed;
  mChanged |= changed;
  if (!changed) mLastColor = mEffectColor;
}

Ref<UIFont> UILabel::get_font() {
  if (!mNewFont) mNewFont = UIFont::CreateInstance();
  return mNewFont;
}

void UILabel::set_font(Ref<UIFont> font) {
  if (mNewFont && Change(mNewFont, font)) ForgetMaterial();
}

Ref<Font> UILabel::get_TrueTypeFont() { return mTrueTypeFont ? mTrueTypeFont : measuring_font(); }

void UILabel::set_TrueTypeFont(Ref<Font> font) {
  if (Change(mTrueTypeFont, font)) ForgetMaterial();
}

// A label that was asleep when its font was replaced finds out here.
Ref<Material> UILabel::get_material() {
  const Ref<Font> font = get_TrueTypeFont();
  // Comparing the font as well as the material notices a replacement that nobody announced.
  // Without a font the material is null and is looked up again at the next call.
  if (!mCacheMat || font != mCacheMatFont) {
    mCacheMatFont = font;
    mCacheMat = font ? font->get_material() : nullptr;
  }
  return mCacheMat;
}

void UILabel::ForgetMaterial() {
  mCacheMat = nullptr;
  mCacheMatFont = nullptr;
  MarkMaterialReplaced();
}

void UILabel::OnSharedFontReplaced() {
  // A label with a font of its own does not print with the shared one.
  if (mTrueTypeFont) return;
  MarkAsChanged();
  ForgetMaterial();
}

void UILabel::set_FontSize(int size) {
  // The label's width and height are those of one em, so they follow the font size.
  if (Change(mFontSize, size)) SetDimesions(size, size);
}

// Markup and password display exclude each other: turning markup on ends the password display, and
// set_password turns off markup and multiple lines.
void UILabel::set_supportEncoding(bool encoding) {
  if (Change(mEncoding, encoding) && encoding) mPassword = false;
}

void UILabel::set_multiLine(bool multiline) {
  if (Change(mMultiline, multiline) && multiline) mPassword = false;
}

void UILabel::set_password(bool password) {
  if (Change(mPassword, password)) mEncoding = mMultiline = false;
}

void UILabel::set_effectColor(Color color) {
  if (mEffectColor == color) return;
  mEffectColor = color;
  mSelfChanged = true;
  // Without an effect the colour is not drawn, so the text need not be processed again.
  if (mEffectStyle != Effect::None) MarkAsChanged();
}

void UILabel::SetEffectColorByString(std::string_view colorStr) {
  set_effectColor(VEXAMath::StringToColor(colorStr));
}

void UILabel::set_TopColor(Color color) {
  mTopColor = color;
  MarkAsChanged();
}

void UILabel::set_BottomColor(Color color) {
  mBottomColor = color;
  MarkAsChanged();
}

int UILabel::get_FontSpacingX() {
  // The spacing can depend on the number of characters in the processed text, so that has to be
  // current first.
  ProcessIfChanged();
  return LetterSpacing();
}

// Spreads a centred single line over fixedWidthForChinese. Three characters of size 20 in a width
// of 100 leave 40 for two gaps, so 20 each. A text that is too wide gets 0, and an explicit
// mSpaceingX takes precedence. Fewer than two characters have no gap to divide by.
int UILabel::LetterSpacing() const {
  const bool spreads = fixedWidthForChinese != 0 && mPivot == Pivot::Center && !mMultiline;
  const Pixels count = std::ssize(mProcessedText);
  if (!spreads || mSpaceingX != 0 || count < 2) return mSpaceingX;
  const Pixels spacing = (fixedWidthForChinese - mFontSize * count) / (count - 1);
  return base::Truncate(std::max<Pixels>(spacing, 0));
}

UIFont::Metrics UILabel::Metrics() {
  return {measuring_font(), mFontSize, mFontStyle, LetterSpacing(), mEncoding};
}

std::string UILabel::get_processedText() {
  ProcessIfChanged();
  return base::ToUtf8(mProcessedText);
}

void UILabel::ProcessText() {
  mChanged = true;
  Process();
}

void UILabel::ProcessIfChanged() {
  // The width is compared too because the line limit is counted in ems of that width.
  if (get_hasChanged() || mLastFontWidth != mWidth) ProcessText();
}

void UILabel::Process() {
  // Lowered before the work, so that a mark set while the text is being wrapped, as
  // RefreshAllLables does, is not wiped out at the end.
  set_hasChanged(false);
  mLastFontWidth = mWidth;
  // A change of width, font or spacing alone reuses the converted characters.
  if (mLastText != mText) {
    mLastText = mText;
    characters_ = base::ToUtf32(mText);
    markup::ResolveLineBreaks(characters_);
  }

  UIFont::Metrics metrics = Metrics();
  if (mPassword) {
    // A password may contain brackets; with markup off they are characters like the others. "abc"
    // becomes "***", or "**c" when the last one shows.
    metrics.encoding = false;
    UIFont::Wrap(characters_, metrics, kUnlimitedEms, false, mProcessedText);
    const bool shows_last = mShowLastChar && !mProcessedText.empty();
    std::fill(mProcessedText.begin(), mProcessedText.end() - (shows_last ? 1 : 0), U'*');
  } else if (mMaxLineWidth >= 1) {
    // The division drops the remainder: a limit of 250 with ems of 24 gives 10 ems. The limit is
    // at least one em.
    const int whole_ems = std::max(mMaxLineWidth / std::max(mWidth, 1), 1);
    UIFont::Wrap(characters_, metrics, static_cast<float>(whole_ems), mMultiline, mProcessedText);
  } else if (mMultiline) {
    // Without a limit, only the text's own line breaks count.
    mProcessedText = characters_;
  } else {
    UIFont::Wrap(characters_, metrics, kUnlimitedEms, false, mProcessedText);
  }
}

Vector2 UILabel::get_relativeSize() {
  ProcessIfChanged();
  // An empty text counts as one em each way, and realRelativeSizeX keeps its earlier value.
  if (mProcessedText.empty()) return {1, 1};

  const UIFont::Metrics metrics = Metrics();
  const Vector2 measured = UIFont::Measure(mProcessedText, metrics, mSpaceingY);
  const float em = static_cast<float>(std::max(mWidth, 1));
  // Takes one letter spacing off the width: 3.2 ems with a spacing of 4 and an em of 20 become 3.
  realRelativeSizeX = std::max(measured.x - metrics.space_x / em, kMinWidthInEms);
  const float line_width = mWidth > 1 ? mMaxLineWidth / em : 1;
  // The box is at least as wide as the line limit, 10 ems for 200 pixels with an em of 20, and at
  // least one line high.
  return {std::max(measured.x, line_width), std::max(measured.y, 1.0f)};
}

float UILabel::GetSizeX(std::string_view text) {
  if (!mNewFont) return 0;
  return mNewFont->CalculatePrintedSize(text, mSpaceingY, mEncoding, mFontSize).x * get_Scale().x;
}

float UILabel::GetSizeX() { return mNewFont ? get_relativeSize().x * get_Scale().x : 0; }

void UILabel::SetLabelSprite(UIWidget& sprite) {
  const float height = (offset2.y + mSpaceingY + mHeight) * std::abs(get_relativeSize().y);
  sprite.SetDimesions(base::Truncate(offset2.x + mMaxLineWidth), base::Truncate(height));
}

void UILabel::MakePixelPerfect() { SnapPosition(Vector2(mFontSize, mFontSize)); }

void UILabel::MakePositionPerfect() {
  const Vector3 scale = get_Scale();
  // Only at this scale does a font pixel cover one unit of the label's position, so other scales
  // and rotated labels are left alone.
  const bool at_font_size =
      Mathf::RoundToInt(scale.x) == mFontSize && Mathf::RoundToInt(scale.y) == mFontSize;
  if (at_font_size && get_Rotation() == Quaternion()) SnapPosition(scale);
}

// A centred text of an odd size starts on a half pixel, unless the label stands on one itself.
void UILabel::SnapPosition(Vector2 pixels_per_em) {
  const Vector2 size = Vector2::Scale(get_relativeSize(), pixels_per_em);
  const Vector3 old = get_Position();
  // A position of (10.7, -3.2) becomes (10, -3); if the label is centred, not rotated and 51
  // pixels wide, x becomes 10.5.
  Vector3 snapped(std::floor(old.x), std::ceil(old.y), Mathf::Round(old.z));
  if (get_Rotation() == Quaternion()) {
    if (ColumnOf(mPivot) == 1 && Mathf::RoundToInt(size.x) % 2 != 0) snapped.x += 0.5f;
    if (RowOf(mPivot) == 1 && Mathf::RoundToInt(size.y) % 2 != 0) snapped.y -= 0.5f;
  }
  if (snapped != old) get_transform()->set_localPosition(snapped);
}

}  // namespace client
