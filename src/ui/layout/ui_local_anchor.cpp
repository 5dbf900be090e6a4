/*
 * Computes a point on a widget from its pivot, scaled size and position, and moves its own object
 * there in local coordinates.
 */
#include "ui/layout/ui_local_anchor.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// From the top left corner, in multiples of the size.
Vector2 PointOf(UIWidget::Pivot pivot) {
  return Vector2(UIWidget::ColumnOf(pivot), -UIWidget::RowOf(pivot)) / 2;
}

}  // namespace

void UILocalAnchor::Start() {
  if (RePosOnStart) RePos();
}

void UILocalAnchor::RePos() {
  if (!target) return;
  const Vector2 size = Vector2::Scale(target->get_Scale(), target->get_Dimensions());
  // The way from the target's pivot to the wanted point; it is zero when the two are the same.
  const Vector2 way = Vector2::Scale(PointOf(RelativeWay) - PointOf(target->get_pivot()), size);
  // The ratio lengthens that way: (100, 0) with a ratio of 0.5 in x ends 150 from the pivot.
  const Vector2 place = Vector2(target->get_Position()) + way + OffsetFromTargeCenter +
                        Vector2::Scale(way, RatioOffset);
  get_transform()->set_localPosition({place.x, place.y, get_transform()->get_localPosition().z});
}

}  // namespace client
