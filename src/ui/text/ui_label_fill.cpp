// A label's quads: the glyphs, and the copies of them that make a shadow or an outline.

#include <algorithm>
#include <span>

#include "ui/text/ui_label.h"

namespace client {

using namespace OrvanEngine;

namespace {

// Where each copy lies, in steps. The first is drawn first, and the text itself last.
constexpr Vector2 kShadow[] = {{1, -1}};
constexpr Vector2 kShadow2[] = {{1, -1}, {2, -1}, {2, -1}, {2, -2}, {2, -2}};
constexpr Vector2 kOutline8[] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1},
                                 {-1, 0}, {0, -1}, {1, 0}, {0, 1}};

std::span<const Vector2> CopiesOf(UILabel::Effect effect) {
  switch (effect) {
    case UILabel::Effect::Shadow:
      return kShadow;
    case UILabel::Effect::Shadow2:
      return kShadow2;
    case UILabel::Effect::Outline:
      return std::span(kOutline8).first(4);
    case UILabel::Effect::Outline8:
      return kOutline8;
    default:
      return {};
  }
}

}  // namespace

void UILabel::OnFill(VertexList& verts, UvList& uvs, ColorList& cols) {
  // Processing from in here must not ask for yet another fill.
  if (get_hasChanged() || mLastFontWidth != mWidth) Process();
  const Vector2 size = get_relativeSize();
  const auto alignment = static_cast<UIFont::Alignment>(ColumnOf(mPivot));

  verts.Clear();
  uvs.Clear();
  cols.Clear();
  PrintText(mProcessedText,
            {.font = get_TrueTypeFont(),
             .size = mFontSize,
             .style = mFontStyle,
             .color = mColor,
             .encoding = mEncoding,
             .alignment = UIFont::GetTextAlign(alignment),
             .line_width = Mathf::RoundToInt(size.x * mWidth),
             .scale = UIFont::PrintScale(mFontSize, mWidth, mHeight),
             .space_y = mSpaceingY,
             .space_x = LetterSpacing(),
             .top = mTopColor,
             .middle = PrintedMiddleColor(),
             .bottom = mBottomColor},
            verts, uvs, cols);

  const Vector3 shift = TextOffset(size);
  for (Vector3& vertex : verts) vertex += shift;
  AddEffect(verts, uvs, cols);
}

/// Where the pivot puts the text's top left corner.
Vector2 UILabel::TextOffset(Vector2 relative_size) const {
  const Vector2 pivot = get_pivotOffset();
  const float width = mMaxLineWidth >= 1 ? static_cast<float>(mMaxLineWidth) - LetterSpacing()
                                         : realRelativeSizeX * mWidth;
  return {pivot.x * width, pivot.y * relative_size.y * (mHeight + 1.0f)};
}

// The newest copy of the text is copied once more, and then moved and painted over.
void UILabel::AddEffect(VertexList& verts, UvList& uvs, ColorList& cols) {
  float step = 0;
  const std::span<const Vector2> copies = EffectCopies(step);
  if (copies.empty() || get_Scale().x == 0 || get_Scale().y == 0) return;

  const Color color = mEffectColor * Color(1, 1, 1, mColor.a);
  const int count = verts.size;
  for (const Vector2 steps : copies) {
    const Vector3 shift = Vector2::Scale(steps, get_Dimensions()) * step;
    for (int i = verts.size - count, end = verts.size; i < end; ++i) {
      verts.Add(verts[i]);
      uvs.Add(uvs[i]);
      cols.Add(cols[i]);
      verts[i] += shift;
      cols[i] = color;
    }
  }
}

std::span<const Vector2> UILabel::EffectCopies(float& step) {
  const bool outlines = mEffectStyle == Effect::Outline || mEffectStyle == Effect::Outline8;
  step = outlines ? OutlineStep() : 1.0f / std::max(mFontSize, 1);
  return CopiesOf(mEffectStyle);
}

/// In ems.
float UILabel::OutlineStep() {
  const int size = std::max(mFontSize, 1);
  mOutLineValue = std::clamp(mOutLineValue, 1, std::max(base::Truncate(size / 1.5), 1));
  return 1.0f / (mOutLineValue >= 2 ? size - mOutLineValue : size);
}

}  // namespace client
