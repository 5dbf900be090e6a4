/*
 * Measures the widgets below the object in its parent's space and slides them along x until the
 * middle of their bounds meets the object's own x. Setting CenterNow defers this to the next
 * Update.
 */
#include "ui/lists/center_multi_widget.h"

#include "platform/engine/math/bounds.h"
#include "ui/common/vexa_math.h"
#include "ui/widgets/ui_widget.h"

namespace client {

using namespace OrvanEngine;

void CenterMultiWidget::Update() {
  if (!CenterNow) return;
  CenterNow = false;
  RePos();
}

void CenterMultiWidget::RePos() {
  const Handle<Transform> parent = get_transform()->get_parent();
  if (!parent) return;
  const Bounds bounds =
      VEXAMath::CalculateRelativeWidgetBounds(*parent, *get_transform(), false, true);
  // Both values are in the parent's space: an own x of 100 and a centre at 130 give -30.
  const float shift = get_transform()->get_localPosition().x - bounds.center.x;
  const auto move = [shift](Transform& moved) {
    const Vector3 at = moved.get_localPosition();
    moved.set_localPosition({at.x + shift, at.y, at.z});
  };
  if (IsCenterGameobjcet) {
    for (Transform* child : get_transform()->children()) move(*child);
  } else {
    for (const Handle<UIWidget>& widget : GetComponentsInChildren<UIWidget>(true)) {
      move(*widget->get_transform());
    }
  }
}

}  // namespace client
