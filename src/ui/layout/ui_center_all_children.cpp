/*
 * Aligns a row of widgets in two passes: the first adds up their widths into right edges, the
 * second turns these into x positions by the pivot. The widgets are gathered once on waking, and
 * LateUpdate polls them for changes. The arrays of half widths and right edges run parallel to the
 * list of widgets, so destroyed and inactive ones keep their slots.
 */
#include "ui/layout/ui_center_all_children.h"

#include <algorithm>

#include "platform/engine/scene/game_object.h"
#include "ui/common/vexa_math.h"

namespace client {

using namespace OrvanEngine;

void UICenterAllChildren::Awake() {
  mWidgets = get_gameObject()->GetComponentsInChildren<UIWidget>();
  // SetPos counts on this: its from_right holds only if the widgets share the pivot.
  for (const Handle<UIWidget>& widget : mWidgets) widget->set_pivot(pivot);
  mHalfWidths.assign(mWidgets.size(), 0);
  mRightEdges.assign(mWidgets.size(), 0);
}

void UICenterAllChildren::LateUpdate() {
  if (std::ranges::any_of(mWidgets, [](const auto& w) { return w && w->get_IsChanged(); })) {
    SetPos();
  }
}

void UICenterAllChildren::SetPos() {
  float total = 0;
  for (std::size_t i = 0; i < mWidgets.size(); ++i) {
    const Handle<UIWidget>& widget = mWidgets[i];
    if (!widget || !widget->get_gameObject()->get_activeInHierarchy()) {
      // The running total stays as it is, so the row closes over the gap.
      mHalfWidths[i] = mRightEdges[i] = 0;
      continue;
    }
    const Bounds bounds = VEXAMath::CalculateRelativeWidgetBounds(*widget->get_transform());
    mHalfWidths[i] = bounds.extents.x;
    mRightEdges[i] = total + 2 * bounds.extents.x + (i > 0 ? centerSpaceWidth : 0);
    total = mRightEdges[i];
  }

  float start = 0;
  float from_right = 0;  // How much of its width lies left of a widget's x.
  switch (pivot) {
    case UIWidget::Pivot::Left:
      start = 0, from_right = 2;
      break;
    case UIWidget::Pivot::Center:
      start = -total / 2, from_right = 1;
      break;
    case UIWidget::Pivot::Right:
      start = -total, from_right = 0;
      break;
    default:
      return;
  }
  for (std::size_t i = 0; i < mWidgets.size(); ++i) {
    const Handle<UIWidget>& widget = mWidgets[i];
    if (!widget || !widget->get_gameObject()->get_activeInHierarchy()) continue;
    Vector3 position = widget->get_transform()->get_localPosition();
    // Steps back from the right edge by 2, 1 or 0 half widths. Widths 100 and 60 with a space of
    // 10 have right edges 100 and 170; centred, start is -85 and the widgets land at -35 and 55.
    position.x = start + mRightEdges[i] - from_right * mHalfWidths[i];
    widget->get_transform()->set_localPosition(position);
  }
}

}  // namespace client
