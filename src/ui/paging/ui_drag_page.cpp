/*
 * Drags a target along one axis and measures how far it went between press and release. OnPress
 * records the time and local coordinate, OnDrag moves the target, and Release sends the resulting
 * speed to the target's own object. The axis chosen by set_DragDirection governs both the movement
 * and the measurement.
 */
#include "ui/paging/ui_drag_page.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "ui/input/ui_camera.h"
#include "ui/motion/springs.h"
#include "ui/paging/drag_input.h"

namespace client {

using namespace OrvanEngine;

void UIDragPage::OnEnable() {
  IgnoreTimeScale::OnEnable();
  // Each enabling goes back to horizontal, so a vertical direction has to be set after it.
  set_DragDirection(DragDirection::Horizontal);
}

void UIDragPage::set_DragDirection(DragDirection direction) {
  m_DragDirection = direction;
  m_Scale = direction == DragDirection::Horizontal ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
}

float UIDragPage::Along(Vector3 local) const {
  return m_DragDirection == DragDirection::Horizontal ? local.x : local.y;
}

void UIDragPage::OnPress(bool pressed) {
  if (!get_isActiveAndEnabled() || !m_Target) return;
  if (!pressed) {
    if (std::exchange(mPressed, false)) Release();
    return;
  }
  if (const auto spring = m_Target->get_gameObject()->GetComponent<SpringPosition>()) {
    spring->set_enabled(false);
  }
  mPressed = true;
  mLastPos = UICamera::lastHit.point;
  mPlane = {{0, 0, -1}, mLastPos};
  mPressTime = Time::get_timeSinceLevelLoad();
  mPressCoordinate = Along(m_Target->get_localPosition());
  m_Target->get_gameObject()->SendMessage(m_PressCall);
}

void UIDragPage::OnDrag(Vector2) {
  if (!mPressed || !m_Target) return;
  const std::optional<Vector3> point = RayPoint(mPlane);
  if (!point || Along(*point) == Along(mLastPos)) return;
  m_Target->set_position(m_Target->get_position() +
                         AxisFiltered(*m_Target, *point - mLastPos, m_Scale));
  mLastPos = *point;
}

void UIDragPage::Release() {
  const float now = Along(m_Target->get_localPosition());
  // The subtraction is swapped between the axes to keep the sign meaning the same. Dragging left
  // from 0 to -120 in 0.2 seconds gives a positive 600, as does dragging up from 0 to 120.
  const float moved = m_DragDirection == DragDirection::Horizontal ? mPressCoordinate - now
                                                                   : now - mPressCoordinate;
  const float speed = FlingSpeed(moved, Time::get_timeSinceLevelLoad() - mPressTime);
  m_Target->get_gameObject()->SendMessage(m_UnPressCall, speed);
}

}  // namespace client
