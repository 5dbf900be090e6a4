/*
 * Draws a sprite as a three by three grid, so that its borders keep their thickness while the
 * middle stretches. UpdateUVs turns the sprite's outer and inner rectangles into texture
 * coordinates, and OnFill pairs them with the widget's area cell by cell. The minimum sizes come
 * from the same borders, plus the trimmed paddings.
 */
#include "ui/sprites/ui_sliced_sprite.h"

#include <algorithm>

#include "ui/common/vexa_math.h"
#include "ui/widgets/quad_writer.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// The lines that part the nine cells: x from left to right, and y from bottom to top.
struct Grid {
  Grid(Edges outer, Edges inner)
      : x{outer.x, inner.x, inner.z, outer.z}, y{outer.y, inner.y, inner.w, outer.w} {}

  // Column and row run from 0 to 2. With x lines at 0, 10, 90 and 100, column 1 spans 10 to 90.
  Edges Cell(int column, int row) const { return {x[column], y[row], x[column + 1], y[row + 1]}; }

  float x[4];
  float y[4];
};

}  // namespace

Rect UISlicedSprite::get_innerUV() {
  UpdateUVs();
  return mInnerUV;
}

void UISlicedSprite::set_fillCenter(bool fill) {
  if (std::exchange(mFillCenter, fill) != fill) MarkAsChanged();
}

void UISlicedSprite::SetSize(Vector3 scale) {
  get_transform()->set_localScale(scale);
  UpdateUVs();
}

// Ordered left, bottom, right, top to match Edges, which OnFill relies on; all zero without a
// sprite.
Vector4 UISlicedSprite::get_border() const {
  if (!mSprite) return {};
  return {mSprite->get_borderLeft(), mSprite->get_borderBottom(), mSprite->get_borderRight(),
          mSprite->get_borderTop()};
}

int UISlicedSprite::get_minWidth() const {
  const Vector4 border = get_border();
  return MinSize(border.x + border.z, mSprite ? mSprite->paddingLeft + mSprite->paddingRight : 0);
}

int UISlicedSprite::get_minHeight() const {
  const Vector4 border = get_border();
  return MinSize(border.y + border.w, mSprite ? mSprite->paddingBottom + mSprite->paddingTop : 0);
}

/// Rounded up to an even number.
int UISlicedSprite::MinSize(float borders, float paddings) const {
  const float size = Mathf::Round(borders * pixel_size()) + std::trunc(paddings);
  // Borders of 13 at pixel size 1 without padding give 14. A size of zero becomes 1.
  return std::max(base::Truncate(std::ceil(size / 2) * 2), 1);
}

void UISlicedSprite::UpdateUVs() {
  Init();
  const Ref<Texture> texture = get_mainTexture();
  // Without a sprite or a texture the old coordinates stay.
  if (!mSprite || !texture) return;
  const int width = texture->get_width(), height = texture->get_height();
  mOuterUV = VEXAMath::ConvertToTexCoords(mSprite->outer, width, height);
  mInnerUV = VEXAMath::ConvertToTexCoords(mSprite->inner, width, height);
  mChanged = true;
}

void UISlicedSprite::OnFill(VertexList& verts, UvList& uvs, ColorList& cols) {
  // Equal rectangles mean there are no borders, so the plain fill is enough.
  if (mOuterUV == mInnerUV) return UISprite::OnFill(verts, uvs, cols);
  const Edges area = get_drawingDimensions();
  if (!HasArea(area)) return;

  const Vector4 border = get_border() * pixel_size();
  // Right and top borders are subtracted because they run inward from the far edges.
  const Grid points(area, area + Edges(border.x, border.y, -border.z, -border.w));
  const Grid coordinates(EdgesOf(mOuterUV), EdgesOf(mInnerUV));
  const QuadWriter quads{verts, uvs, cols, mColor, vertex_z()};
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      if (column == 1 && row == 1 && !mFillCenter) continue;
      quads.Add(points.Cell(column, row), coordinates.Cell(column, row));
    }
  }
}

}  // namespace client
