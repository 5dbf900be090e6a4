/*
 * Copies sizes onto widgets, each component in its own way. One reads the dimensions of a target
 * once and destroys itself, while the other measures the bounds of a whole subtree whenever its
 * flag is set. A missing target or widget leaves the sizes as they are.
 */
#include "ui/layout/size_matchers.h"

#include "platform/engine/physics/collider.h"
#include "ui/common/vexa_math.h"

namespace client {

using namespace OrvanEngine;

void UIMatchSize::Start() {
  DoMatchSize();
  Destroy(this);
}

void UIMatchSize::DoMatchSize() {
  if (!target) return;
  if (!useForCollider) {
    const Handle<UIWidget> widget = GetComponent<UIWidget>();
    if (widget) widget->set_Dimensions(Matched(widget->get_Dimensions()));
  } else if (const Handle<BoxCollider> box = GetComponent<BoxCollider>()) {
    const Vector2 size = Matched(box->get_size());
    box->set_size({size.x, size.y, box->get_size().z});
  }
}

// Only the chosen side changes. With own (10, 20), wanted (100, 50) and Vertical the result is
// (10, 50), or (50, 20) with transformDirection.
Vector2 UIMatchSize::Matched(Vector2 own) const {
  const Vector2 wanted = target->get_Dimensions() + offset;
  if (direction != Direction::Vertical) (transformDirection ? own.y : own.x) = wanted.x;
  if (direction != Direction::Horizontal) (transformDirection ? own.x : own.y) = wanted.y;
  return own;
}

void UIWidgetScaleDependOnOther::Awake() {
  if (!scaledWidget) scaledWidget = GetComponent<UIWidget>();
  if (!dependOnGameObject || !scaledWidget) set_enabled(false);
}

void UIWidgetScaleDependOnOther::Update() {
  if (isNeedUpdate) StartScaleImmediate();
}

void UIWidgetScaleDependOnOther::StartScaleImmediate() {
  isNeedUpdate = false;
  if (dependOnGameObject && scaledWidget) StartScale();
}

void UIWidgetScaleDependOnOther::StartScale() {
  const Vector3 size =
      VEXAMath::CalculateAbsoluteWidgetBounds(dependOnGameObject->transform()).get_size();
  // The bounds are in world units, the dimensions in the widget's own: at a world scale of 0.01, a
  // width of 2 becomes 200.
  const Vector2 local = scaledWidget->get_transform()->InverseTransformVector({size.x, size.y, 0});
  scaledWidget->set_Dimensions(local + sizeOffset);
}

}  // namespace client
