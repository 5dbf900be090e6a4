/*
 * Drags the page container along x and springs it to a page when the finger lifts. Press stops any
 * running spring, notes where and when the drag began, and asks the container's object to open the
 * pages that may come into view. Release works out the page from the position and the average
 * speed since the press, announces it, and hands the destination to MoveTo. In a loop, the first
 * and the last page are moved to the far side of the row while the container is past an end.
 */
#include "ui/paging/ui_drag_x_page.h"

#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "ui/input/drag_x_postion.h"
#include "ui/input/ui_camera.h"
#include "ui/motion/springs.h"
#include "ui/paging/drag_input.h"
#include "ui/paging/ui_page_controller.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kFling = 200;  // Units a second.
constexpr float kSpringStrength = 5;
constexpr int kFewPages = 5;  // Below this, a press opens all pages.

}  // namespace

// Three pages of 400 from a start of 0 give edges of -800 and 0. The edges are stored, so this has
// to run again after a change to startPageX, pageSize or pageCount.
void UIDragXPage::SetEdge() {
  // In double: a script may set any count and size.
  mLeftEdge = startPageX - static_cast<float>(static_cast<double>(pageSize) *
                                              (static_cast<double>(pageCount) - 1));
  mRightEdge = startPageX;
}

void UIDragXPage::SetPageInformation(Handle<Transform> root, int size, int count) {
  target = root;
  pageSize = size;
  pageCount = count;
  SetEdge();
}

// Besides the checks for a target and enough pages, this keeps pageSize from being 0 where Press
// and Release divide by it.
bool UIDragXPage::CanPage() const {
  return get_isActiveAndEnabled() && target && pageSize > 0 && pageCount > 1;
}

Handle<GameObject> UIDragXPage::PageAt(int index) const {
  const Handle<UIPageController> controller =
      target ? target->get_gameObject()->GetComponent<UIPageController>() : nullptr;
  if (!controller || index < 0 || index >= static_cast<int>(controller->pages.size()))
    return nullptr;
  return controller->pages[index];
}

void UIDragXPage::SetPageX(int index, float x) {
  const Handle<GameObject> page = PageAt(index), first = PageAt(0);
  if (!page || !first) return;
  const Vector3 beside = first->transform().get_localPosition();
  page->transform().set_localPosition({x, beside.y, beside.z});
}

void UIDragXPage::SetTargetX(float x) {
  Vector3 position = target->get_localPosition();
  position.x = x;
  target->set_localPosition(position);
}

void UIDragXPage::PlaceWrapPages() {
  SetPageX(0, 0);
  SetPageX(pageCount - 1, static_cast<float>(pageSize * (pageCount - 1)));
}

void UIDragXPage::Update() {
  if (!mLoop || !CanPage()) return;
  // Both pages go home first, so a page moved in an earlier frame returns once the container is
  // back in range. With three pages of 400, an x of 100 puts page 2 at -400, and an x of -850 puts
  // page 0 at 1200.
  PlaceWrapPages();
  const float x = target->get_localPosition().x;
  if (x > 0 && x < static_cast<float>(pageSize))
    SetPageX(pageCount - 1, -static_cast<float>(pageSize));
  if (x <= -static_cast<float>(pageSize * (pageCount - 1))) {
    SetPageX(0, static_cast<float>(pageSize * pageCount));
  }
}

void UIDragXPage::OnPress(bool pressed) {
  if (!CanPage()) return;
  if (pressed) return Press();
  if (mPressed) Release();
}

void UIDragXPage::Stop() {
  if (const Handle<SpringPosition> spring =
          target->get_gameObject()->GetComponent<SpringPosition>()) {
    spring->set_enabled(false);
  }
  // UIPageController::OnDragLastMoveX copies this message's moved into moveStart, which decides
  // whether the controller still waits for a turn to end.
  target->get_gameObject()->SendMessage(x_postion_notify_name, MakeRef<DragXPostion>());
}

void UIDragXPage::Press() {
  if (mLoop) PlaceWrapPages();
  // Comes before the plane is looked for, so even a press that starts no drag halts the container.
  Stop();
  const std::optional<DragPlane> plane = CameraFacingPlane(UICamera::lastHit.point);
  mPressed = plane.has_value();
  if (!mPressed) return;
  mPlane = *plane;
  mLastPos = UICamera::lastHit.point;
  mPressTime = Time::get_timeSinceLevelLoad();
  mPressX = target->get_localPosition().x;
  if (pageCount < kFewPages) return target->get_gameObject()->SendMessage(open_all_page);
  // Rounds down: at x = -900 with pages of 400 this is 2, and the controller then opens pages 1 to
  // 3.
  const int near = static_cast<int>(std::abs(mPressX - startPageX)) / pageSize;
  target->get_gameObject()->SendMessage("OpenNextPage", near);
}

void UIDragXPage::OnDrag(Vector2) {
  if (!mPressed || !CanPage()) return;
  const std::optional<Vector3> point = RayPoint(mPlane);
  if (!point) return;
  target->set_position(target->get_position() + AxisFiltered(*target, *point - mLastPos, scale));
  mLastPos = *point;
}

void UIDragXPage::Release() {
  mPressed = false;
  if (mLoop) PlaceWrapPages();
  const float x = target->get_localPosition().x;
  const float speed = FlingSpeed(x - mPressX, Time::get_timeSinceLevelLoad() - mPressTime);
  const bool fast = std::abs(speed) > kFling;
  const int last = pageCount - 1;
  const float size = static_cast<float>(pageSize);
  int page = 0;
  float destination = 0;
  if (x <= mLeftEdge) {
    page = last;
    destination = mLeftEdge;
    if (mLoop && fast) {
      // Shifts the container by a whole round and the last page with it, so nothing jumps on
      // screen. With three pages of 400 from 0, an x of -850 becomes 350 and the last page goes
      // from 800 to -400: it stays at -50, and the spring runs on in the same direction to page 0.
      SetTargetX(x + size * static_cast<float>(last) + startPageX + size);
      SetPageX(last, -size);
      page = 0;
      destination = startPageX;
    }
  } else if (x >= mRightEdge) {
    page = 0;
    destination = mRightEdge;
    if (mLoop && fast) {
      SetTargetX(x + (startPageX - size * static_cast<float>(last)) - size);
      SetPageX(0, size * static_cast<float>(pageCount));
      page = last;
      destination = mLeftEdge;
    }
  } else {
    // Pages count up as x falls, so g is minus the page. At x = -500 with pages of 400, g is
    // -1.25: a slow release rounds to page 1, a fling to the left takes page 2, and one to the
    // right page 1.
    float g = (x - startPageX) / size;
    if (fast) {
      g = speed > 0 ? std::ceil(g) : std::floor(g);
      target->get_gameObject()->SendMessage("OpenNextPage", -Mathf::RoundToInt(g));
    }
    page = -Mathf::RoundToInt(g);
    destination = getDestX(page);
  }
  // The controller must know the new page before the spring ends, since LeavePage then hides all
  // the others.
  target->get_gameObject()->SendMessage(page_moved_name, page);
  MoveTo(destination);
}

void UIDragXPage::MoveTo(float x) {
  const Vector3 at = target->get_localPosition();
  SpringPosition::Begin(*target->get_gameObject(), {x, at.y, at.z}, kSpringStrength)
      ->ignoreTimeScale = true;
  const auto position = MakeRef<DragXPostion>();
  position->moved = true;
  position->x = x;
  target->get_gameObject()->SendMessage(x_postion_notify_name, position);
}

void UIDragXPage::OnTurnToPage(int page) {
  if (!CanPage() || page < 0 || page >= pageCount) return;
  Stop();
  MoveTo(getDestX(page));
}

// No spring runs and no moved position is sent, so the controller's LateUpdate does not end this
// turn; its callers there call LeavePage themselves.
void UIDragXPage::OnImmediatelyTurnToPage(int page) {
  if (!CanPage() || page < 0 || page >= pageCount) return;
  Stop();
  SetTargetX(getDestX(page));
}

}  // namespace client
