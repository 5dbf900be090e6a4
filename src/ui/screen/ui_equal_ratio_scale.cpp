/*
 * Compares the world size of an object's widgets with the screen area inside the margins, and
 * multiplies the object's scale by the ratio of one side. Start or the first LateUpdate leads to
 * RatioScaleByHand, which also ends the component.
 */
#include "ui/screen/ui_equal_ratio_scale.h"

#include "platform/engine/render/screen.h"
#include "ui/common/vexa_math.h"
#include "ui/common/vexa_tools.h"

namespace client {

using namespace OrvanEngine;

void UIEqualRatioScale::Start() {
  FindCamera();
  if (scaleMode == RaioScaleMode::OnStart) RatioScaleByHand();
}

void UIEqualRatioScale::FindCamera() {
  uiCamera = VEXATools::FindCameraForLayer(get_gameObject()->get_layer(), true);
}

void UIEqualRatioScale::RatioScaleByHand() {
  if (!uiCamera) FindCamera();
  const Handle<Transform> parent = get_transform()->get_parent();
  // Without a camera or a parent nothing is scaled, yet the component still goes, so there is no
  // second try.
  if (uiCamera && parent) RatioScale(*parent);
  Destroy(this);
}

void UIEqualRatioScale::RatioScale(const Transform& parent) {
  Transform& transform = *get_transform();
  const Bounds bounds = VEXAMath::CalculateRelativeWidgetBounds(parent, transform, false, true);
  const Vector3 corner = parent.TransformPoint(bounds.get_min());
  const Vector3 size = parent.TransformPoint(bounds.get_max()) - corner;
  if (size.x == 0 || size.y == 0) return;

  const Vector3 screen_max(Screen::get_width() - offset.z, Screen::get_height() - offset.w);
  const Vector3 target_corner = uiCamera->ScreenToWorldPoint({offset.x, offset.y});
  const Vector3 target_size = uiCamera->ScreenToWorldPoint(screen_max) - target_corner;
  const Vector2 ratios(std::abs(target_size.x / size.x), std::abs(target_size.y / size.y));
  // Auto takes the larger ratio: with 1.5 across and 2 up it scales by 2, and the width overshoots
  // the area by a third.
  const bool by_height =
      direction == Direction::Height || (direction == Direction::Auto && ratios.y > ratios.x);
  const float ratio = by_height ? ratios.y : ratios.x;
  transform.set_localScale(transform.get_localScale() * ratio);
  if (!isResetInScreen) return;

  const Vector3 origin = transform.get_position();
  // Scaling moves the corner about the object's origin, so its new place is computed here: an
  // offset of -1 becomes -2 at ratio 2.
  const Vector3 gap = target_corner - (origin + (corner - origin) * ratio);
  transform.set_position(origin + (by_height ? Vector3(0, gap.y) : Vector3(gap.x, 0)));
}

}  // namespace client
