// A widget's properties. Its life under a panel is in ui_widget_panel.cpp.

#include "ui/widgets/ui_widget.h"

#include <algorithm>

#include "ui/common/vexa_math.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// Scripts can make any number of a pivot.
int PlaceOf(UIWidget::Pivot pivot) { return std::clamp(static_cast<int>(pivot), 0, 8); }

// Compares instead of subtracting, because the difference of two far-apart depths or ids could
// overflow an int.
int Compare(int left, int right) { return left < right ? -1 : left > right ? 1 : 0; }

}  // namespace

void UIWidget::set_color(Color color) {
  if (mColor == color) return;
  mColor = color;
  // Set here as well because MarkAsChanged does nothing without a material; the call still reaches
  // the kinds that override it.
  mChanged = true;
  MarkAsChanged();
}

void UIWidget::SetColorByString(std::string_view colorStr) {
  set_color(VEXAMath::StringToColor(colorStr));
}

// The panel sorts by depth, so it must be told at once. Without a panel nothing is sent, and
// joining one later marks the widget changed anyway.
void UIWidget::set_depth(int depth) {
  if (mDepth == depth) return;
  mDepth = depth;
  MarkMaterialReplaced();
}

void UIWidget::set_pivot(Pivot pivot) {
  if (mPivot == pivot) return;
  mPivot = pivot;
  mChanged = true;
  MarkAsChanged();
}

void UIWidget::set_width(int width) { mWidth = std::max(get_minWidth(), width); }

void UIWidget::set_height(int height) { mHeight = std::max(get_minHeight(), height); }

Vector2 UIWidget::get_Dimensions() const { return Vector2(mWidth, mHeight); }

// The unrounded size is compared, then each side is rounded and held to its minimum: 99.6 by 0
// becomes 100 by 1 in the base class.
void UIWidget::set_Dimensions(Vector2 size) {
  if (get_Dimensions() == size) return;
  set_width(Mathf::RoundToInt(size.x));
  set_height(Mathf::RoundToInt(size.y));
  MarkAsChanged();
}

void UIWidget::SetDimesions(int width, int height) { set_Dimensions(Vector2(width, height)); }

Ref<Texture> UIWidget::get_mainTexture() {
  const Ref<Material> material = get_material();
  return material ? material->get_mainTexture() : nullptr;
}

void UIWidget::set_drawRegion(Vector4 region) {
  if (mDrawRegion == region) return;
  mDrawRegion = region;
  MarkAsChanged();
}

void UIWidget::set_Position(Vector3 position) {
  get_transform()->set_localPosition(position);
  MarkAsChanged();
}

void UIWidget::set_Scale(Vector3 scale) {
  get_transform()->set_localScale(scale);
  MarkAsChanged();
}

void UIWidget::set_Angle(Vector3 angles) {
  get_transform()->set_eulerAngles(angles);
  MarkAsChanged();
}

void UIWidget::set_Rotation(Quaternion rotation) {
  get_transform()->set_localRotation(rotation);
  MarkAsChanged();
}

// The pivots are numbered row by row, three to a row, so Right, which is 5, gives column 5 % 3 = 2
// and row 5 / 3 = 1.
int UIWidget::ColumnOf(Pivot pivot) { return PlaceOf(pivot) % 3; }

int UIWidget::RowOf(Pivot pivot) { return PlaceOf(pivot) / 3; }

Vector2 UIWidget::get_pivotOffset() const {
  // TopLeft gives (0, 0), Center (-0.5, 0.5) and BottomRight, with column and row 2, (-1, 1).
  return Vector2(-ColumnOf(mPivot), RowOf(mPivot)) * 0.5f;
}

// This is not where the kinds draw, which all override it; colliders of other widgets rely on it.
Vector4 UIWidget::get_drawingDimensions() const {
  return DrawnPart(-Vector2::Scale(get_pivotOffset(), Vector2(mWidth, mHeight)));
}

// Each edge is placed between the two corners by its share of the region. A 100 by 100 widget from
// (-50, -50) with the region (0, 0, 0.5, 1) gives (-50, -50, 0, 50), its left half.
Vector4 UIWidget::DrawnPart(Vector2 corner) const {
  const Vector2 far = corner + Vector2(mWidth, mHeight);
  return {Mathf::Lerp(corner.x, far.x, mDrawRegion.x), Mathf::Lerp(corner.y, far.y, mDrawRegion.y),
          Mathf::Lerp(corner.x, far.x, mDrawRegion.z), Mathf::Lerp(corner.y, far.y, mDrawRegion.w)};
}

void UIWidget::MarkAsChanged() {
  if (get_material()) mChanged = true;
}

void UIWidget::MakePixelPerfect() {
  Transform& transform = *get_transform();
  const Vector3 position = transform.get_localPosition();
  const Vector3 scale = transform.get_localScale();
  transform.set_localPosition(
      {Mathf::Round(position.x), Mathf::Round(position.y), Mathf::Round(position.z)});
  // Keeping the sign keeps a mirrored widget mirrored: a scale of -1.5 becomes -1.
  transform.set_localScale({Mathf::Sign(scale.x), Mathf::Sign(scale.y), 1});
}

void UIWidget::FixOldVersion() {
  const Vector3 scale = get_Scale();
  // A scale of one counts as already converted. Without this return, a second call would shrink
  // the widget to 1 by 1.
  if (scale == Vector3::get_one()) return;
  set_Dimensions(scale);
  get_transform()->set_localScale(Vector3::get_one());
}

int UIWidget::CompareFunc(UIWidget& left, UIWidget& right) {
  if (left.mDepth != right.mDepth) return Compare(left.mDepth, right.mDepth);
  const Ref<Material> a = left.get_material();
  const Ref<Material> b = right.get_material();
  // Widgets with a material come before those without, since false sorts below true; two without
  // one are equal.
  return a && b ? Compare(a->GetInstanceID(), b->GetInstanceID()) : Compare(!a, !b);
}

}  // namespace client
