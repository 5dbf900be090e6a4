/*
 * Each late update here polls the target's changed flag and, when it is set, works out the
 * follower's place or size again from the target's widget bounds. SetDimensions and SetPos can
 * also be called directly; they do nothing without a target or, where a size is set, a widget of
 * their own.
 */
#include "ui/layout/widget_followers.h"

#include "ui/common/vexa_math.h"

namespace client {

using namespace OrvanEngine;

namespace {

bool HasChanged(Handle<UIWidget> target) { return target && target->get_IsChanged(); }

Bounds BoundsOf(const UIWidget& target) {
  return VEXAMath::CalculateRelativeWidgetBounds(*target.get_transform());
}

/// From the origin to the far end, in widths.
float ReachOf(UIWidget::Pivot pivot) {
  using enum UIWidget::Pivot;
  // A Left pivot has its origin on the left edge, so the far end is a full width to the right; for
  // Right it is a width to the left.
  return pivot == Center ? 0.5f : pivot == Left ? 1 : pivot == Right ? -1 : 0;
}

}  // namespace

void UIWidgetPosAdaption::LateUpdate() {
  if (HasChanged(target)) SetDimensions();
}

void UIWidgetPosAdaption::SetDimensions() {
  const Handle<UIWidget> widget = GetComponent<UIWidget>();
  if (!target || !widget) return;
  widget->set_pivot(UIWidget::Pivot::Center);
  Transform& transform = *get_transform();
  // Matching the world position first turns the local position into the target's origin in this
  // object's own parent space.
  transform.set_position(target->get_transform()->get_position());

  const auto [left, right, top, bottom] = mSize;
  const Bounds bounds = BoundsOf(*target);
  // Margins of 10 left and 30 right give 20: the frame grows by 40 and its centre moves by half
  // the shift, 10.
  Vector3 shift(right - left, top - bottom);
  if (type == SetType::Size) {
    transform.set_localPosition(transform.get_localPosition() + bounds.center + shift / 2);
    widget->set_Dimensions(bounds.get_size() + Vector3(left + right, top + bottom));
  } else {
    // Half the target's width goes on in the direction of the shift: 20 with an extent of 50 gives
    // 70.
    if (shift.x != 0) shift.x += bounds.extents.x * Mathf::Sign(shift.x);
    transform.set_localPosition(target->get_Position() + shift);
  }
}

void UIChangePos::LateUpdate() {
  if (HasChanged(target)) SetPos();
}

void UIChangePos::SetPos() {
  if (!target) return;
  const float reach = BoundsOf(*target).get_size().x * ReachOf(target->get_pivot());
  get_transform()->set_localPosition(target->get_Position() + Vector3(pos_x + reach, pos_y));
}

void UIChangeSize::LateUpdate() {
  if (HasChanged(target)) SetDimensions();
}

void UIChangeSize::SetDimensions() {
  const Handle<UIWidget> widget = GetComponent<UIWidget>();
  if (!target || !widget) return;
  widget->set_Dimensions(BoundsOf(*target).get_size() + Vector3(size_x, size_y));
}

}  // namespace client
