/*
 * Moves the list along with the finger while it is held and starts a spring once it is let go.
 * OnPress fixes the drag plane and the first point, and OnDrag shifts the target by the change
 * between two points on that plane. Release springs the target by what SpringBack returns, unless
 * that is zero.
 */
#include "ui/paging/ui_drag_refresh.h"

#include "platform/engine/scene/game_object.h"
#include "ui/common/vexa_tools.h"
#include "ui/input/ui_camera.h"
#include "ui/motion/springs.h"
#include "ui/paging/drag_input.h"
#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kSpringStrength = 13;

void StopSpring(Transform& target) {
  if (const auto spring = target.get_gameObject()->GetComponent<SpringPosition>()) {
    spring->set_enabled(false);
  }
}

}  // namespace

void UIDragRefresh::OnPress(bool pressed) {
  if (!get_isActiveAndEnabled() || !target) return;
  if (!pressed) {
    // A press that found no plane leaves the flag unset, so its release neither sends strPressUp
    // nor starts a spring.
    if (std::exchange(mPressed, false)) Release();
    return;
  }
  const std::optional<DragPlane> plane = CameraFacingPlane(UICamera::lastHit.point);
  if (!plane) return;
  mPressed = true;
  mPlane = *plane;
  mLastPos = UICamera::lastHit.point;
  if (receiver) receiver->SendMessage(strPressDown);
}

void UIDragRefresh::OnDrag(Vector2) {
  if (!mPressed || !target) return;
  const std::optional<Vector3> point = RayPoint(mPlane);
  if (!point) return;
  target->set_position(target->get_position() + AxisFiltered(*target, *point - mLastPos, scale));
  mLastPos = *point;
}

void UIDragRefresh::LateUpdate() {
  // A spring still running from an earlier release would pull against the finger. The one that
  // Release starts survives, as mPressed is false by then.
  if (mPressed && target) StopSpring(*target);
}

void UIDragRefresh::Release() {
  if (receiver) receiver->SendMessage(strPressUp);
  if (!mPanel) mPanel = VEXATools::FindInParents<UIPanel>(target->get_gameObject());
  if (!mPanel) return;
  const Vector3 offset = SpringBack(*mPanel);
  if (offset == Vector3()) return;
  SpringPosition::Begin(*target->get_gameObject(), target->get_localPosition() + offset,
                        kSpringStrength)
      ->ignoreTimeScale = true;
}

Vector3 UIDragRefresh::SpringBack(const UIPanel& panel) const {
  const float view = panel.get_clipRange().w;
  const float panel_y = panel.get_transform()->get_position().y;
  const float content = cellHeight * static_cast<float>(target->get_childCount());
  const float top = target->get_localPosition().y;
  if (content < view) return scale * (panel_y + view / 2 - top);

  // With a view of 400 around 0 and a content of 1000, a top at 150 gives 50, and a top at 900, so
  // a bottom at -100, gives -100. Any top from 200 to 800 gives 0.
  const float bottom = top - content;
  const float view_bottom = panel_y - view / 2, view_top = panel_y + view / 2;
  // Pulled up too far, the bottom comes down to the view's; pulled down, the top goes up to it.
  const float y =
      (view_bottom < bottom ? view_bottom - bottom : 0) + (view_top > top ? view_top - top : 0);
  return {0, y, 0};
}

}  // namespace client
