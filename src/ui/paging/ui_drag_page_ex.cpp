/*
 * Lets a finger on one page move the whole controller object and settles it on a page at the
 * release. SetPageInformation comes first: it stores the index and callbacks and subscribes to the
 * controller's turns. Press, OnDrag and Release then move the shared container, whose local
 * coordinate decides the page, and MoveTo springs it there. Turns asked for by the controller
 * reach the same destinations without a drag. In an endless row the first and last pages are moved
 * to the far side for a while and put back by PlaceWrapPages.
 */
#include "ui/paging/ui_drag_page_ex.h"

#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "ui/input/ui_camera.h"
#include "ui/motion/springs.h"
#include "ui/paging/drag_input.h"
#include "ui/paging/ui_page_controller_ex.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kFling = 200;  // Units a second.
constexpr float kSpringStrength = 5;

}  // namespace

void UIDragPageEx::SetPageInformation(int index, Handle<UIPageControllerEx> controller,
                                      bool vertical, int pageSize, int count,
                                      Delegate<void(int)> onPage,
                                      Delegate<void(float, bool)> onPos) {
  // The controller, page size and count must be stored before the shorter overload runs, because
  // its first call subscribes to mPageContro.
  mPageContro = controller;
  (vertical ? pageYLength : pageXLength) = pageSize;
  pageCount = count;
  SetPageInformation(index, vertical, std::move(onPage), std::move(onPos));
}

void UIDragPageEx::SetPageInformation(int index, bool vertical, Delegate<void(int)> onPage,
                                      Delegate<void(float, bool)> onPos) {
  const bool first = mPageIndex < 0;
  mPageIndex = index;
  bVertical = vertical;
  DragToPage = std::move(onPage);
  UpdateDragPos = std::move(onPos);
  // Only the first call subscribes; later ones just replace the index, axis and callbacks, so a
  // turn is not heard twice.
  if (first) Listen();
}

void UIDragPageEx::Listen() {
  if (!mPageContro) return;
  // Remembers whose invokers hold this object, so ClearListen leaves that controller even if
  // mPageContro has been changed since.
  mListened = mPageContro;
  mListened->TurnToPageInvoker.Add({this, &UIDragPageEx::OnTurnToPage});
  mListened->ImmediatelyTurnToPageInvoker.Add({this, &UIDragPageEx::OnImmediatelyTurnToPage});
}

void UIDragPageEx::ClearListen() {
  if (!mListened) return;
  mListened->TurnToPageInvoker.Remove({this, &UIDragPageEx::OnTurnToPage});
  mListened->ImmediatelyTurnToPageInvoker.Remove({this, &UIDragPageEx::OnImmediatelyTurnToPage});
  mListened = nullptr;
}

bool UIDragPageEx::CanPage() const { return get_isActiveAndEnabled() && CanTurn(); }

float UIDragPageEx::Coordinate() const {
  const Vector3 at = mPageContro->get_transform()->get_localPosition();
  return bVertical ? at.y : at.x;
}

void UIDragPageEx::SetCoordinate(float value) {
  Vector3 at = mPageContro->get_transform()->get_localPosition();
  (bVertical ? at.y : at.x) = value;
  mPageContro->get_transform()->set_localPosition(at);
}

void UIDragPageEx::Stop() {
  if (const auto spring = mPageContro->get_gameObject()->GetComponent<SpringPosition>()) {
    spring->set_enabled(false);
  }
  // The false tells the listener that no destination is set; MoveTo later sends the real one with
  // true.
  if (UpdateDragPos) UpdateDragPos(0, false);
}

void UIDragPageEx::OnPress(bool pressed) {
  if (!CanPage()) return;
  if (pressed) return Press();
  if (std::exchange(mPressed, false)) Release();
}

void UIDragPageEx::SetPageX(int index, float x) {
  const auto& pages = mPageContro->GetAllPages();
  if (pages.empty() || index < 0 || index >= static_cast<int>(pages.size())) return;
  if (!pages[index] || !pages[0]) return;
  // Only x changes; y and z come from page 0, so a moved page stays in the row.
  const Vector3 beside = pages[0]->transform().get_localPosition();
  pages[index]->transform().set_localPosition({x, beside.y, beside.z});
}

void UIDragPageEx::PlaceWrapPages() {
  SetPageX(0, 0);
  SetPageX(pageCount - 1, static_cast<float>(pageXLength * (pageCount - 1)));
}

void UIDragPageEx::Update() {
  // One page of the view is enough to keep the wrap pages in place.
  if (!Loops() || mPageIndex != 0 || !CanTurn()) return;
  // Both pages go home first, and the tests below move one out again only while its gap shows.
  // With 4 pages of 640, a container at 100 puts page 3 at -640, and one at -1920 or less puts
  // page 0 at 2560.
  PlaceWrapPages();
  const float x = Coordinate(), length = static_cast<float>(pageXLength);
  if (x > 0 && x < length) SetPageX(pageCount - 1, -length);
  if (x <= -length * static_cast<float>(pageCount - 1)) {
    SetPageX(0, length * static_cast<float>(pageCount));
  }
}

void UIDragPageEx::Press() {
  if (Loops()) PlaceWrapPages();
  Stop();
  const std::optional<DragPlane> plane = CameraFacingPlane(UICamera::lastHit.point);
  if (!plane) return;
  mPressed = true;
  mPlane = *plane;
  mLastPos = UICamera::lastHit.point;
  mPressTime = Time::get_timeSinceLevelLoad();
  mPressCoordinate = Coordinate();
}

void UIDragPageEx::OnDrag(Vector2) {
  if (!mPressed || !CanPage()) return;
  const std::optional<Vector3> point = RayPoint(mPlane);
  if (!point) return;
  Transform& container = *mPageContro->get_transform();
  // The coordinate across the paging axis is saved and written back after the move, so a slanted
  // drag cannot shift the row sideways.
  const float kept = bVertical ? container.get_localPosition().x : container.get_localPosition().y;
  container.set_position(container.get_position() +
                         AxisFiltered(container, *point - mLastPos, scale));
  Vector3 at = container.get_localPosition();
  (bVertical ? at.x : at.y) = kept;
  container.set_localPosition(at);
  mLastPos = *point;

  const auto& pages = mPageContro->GetAllPages();
  // Only the pages on either side are checked, with the index tested because the first and last
  // page lack one neighbour.
  for (const int near : {mPageIndex - 1, mPageIndex + 1}) {
    if (near >= 0 && near < static_cast<int>(pages.size())) {
      mPageContro->JugePageBeVisible(pages[near], Length(), near);
    }
  }
}

void UIDragPageEx::Release() {
  if (Loops()) PlaceWrapPages();
  const float at = Coordinate();
  const float speed =
      FlingSpeed(at - mPressCoordinate, Time::get_timeSinceLevelLoad() - mPressTime);
  const bool fast = std::abs(speed) > kFling;
  const int last = pageCount - 1;
  const float length = static_cast<float>(Length());
  int page = 0;
  float destination = 0;
  // Horizontally later pages lie to the left; vertically they lie above, so the tests mirror.
  const float last_edge = bVertical ? length * static_cast<float>(last) - startPos
                                    : startPos - length * static_cast<float>(last);
  const float next_edge = startPos;
  // With startPos 0 and 4 pages of 640, the horizontal edges are -1920 for the last page and 0 for
  // the first. Only positions strictly between them reach the rounding below.
  const bool past_last = bVertical ? at >= last_edge : at <= last_edge;
  const bool past_first = bVertical ? at <= next_edge : at >= next_edge;
  if (past_last) {
    page = last;
    destination = last_edge;
    if (Loops() && fast) {
      // Shifts the container by a whole round so the picture does not jump. With 4 pages of 640
      // and startPos 0, -2000 becomes 560; page 3, now at -640, still shows at -80, and page 0
      // slides in from 560 to 0.
      SetCoordinate(at + length * static_cast<float>(last) + startPos + length);
      SetPageX(last, -length);
      page = 0;
      destination = startPos;
    }
  } else if (past_first) {
    page = 0;
    destination = next_edge;
    if (Loops() && fast) {
      // The same round the other way: 80 becomes -2480, page 0 at 2560 still shows at 80, and the
      // spring to -1920 brings in the last page.
      SetCoordinate(at + (startPos - length * static_cast<float>(last)) - length);
      SetPageX(0, length * static_cast<float>(pageCount));
      page = last;
      destination = last_edge;
    }
  } else {
    // g is the page number negated, with a fraction. At -800 with pages of 640 it is -1.25: a slow
    // release rounds to page 1, a fling to the left floors to -2 and so page 2, and one to the
    // right ceils to -1 and so page 1.
    float g = bVertical ? (startPos - at) / length : (at - startPos) / length;
    if (fast) {
      const bool towards_later = bVertical ? speed > 0 : speed < 0;
      g = towards_later ? std::floor(g) : std::ceil(g);
      const int reached = -Mathf::RoundToInt(g);
      const auto& pages = mPageContro->GetAllPages();
      if (reached >= 0 && reached < static_cast<int>(pages.size()) && pages[reached]) {
        // The page a fling lands on is switched on before the spring starts, so that it is there
        // while it slides in.
        pages[reached]->SetActive(true);
      }
    }
    page = -Mathf::RoundToInt(g);
    destination = DestinationOf(page);
  }
  if (DragToPage) DragToPage(page);
  MoveTo(destination);
}

void UIDragPageEx::MoveTo(float destination) {
  Vector3 at = mPageContro->get_transform()->get_localPosition();
  (bVertical ? at.y : at.x) = destination;
  // The spring runs on real time, so a page still settles while the game's time scale is 0.
  SpringPosition::Begin(*mPageContro->get_gameObject(), at, kSpringStrength)->ignoreTimeScale =
      true;
  if (UpdateDragPos) UpdateDragPos(destination, true);
}

bool UIDragPageEx::CanTurn() const { return mPageContro && Length() > 0 && pageCount > 1; }

void UIDragPageEx::OnTurnToPage(int page) {
  // The index test lets only the page that is turned to move the container. CanTurn is used rather
  // than CanPage because that page may still be inactive.
  if (page != mPageIndex || !CanTurn()) return;
  Stop();
  MoveTo(DestinationOf(page));
  // Switching off and on leaves the page active even if it was hidden, and does so before
  // DragToPage is told.
  get_gameObject()->SetActive(false);
  get_gameObject()->SetActive(true);
  if (DragToPage) DragToPage(mPageIndex);
}

void UIDragPageEx::OnImmediatelyTurnToPage(int page) {
  if (page != mPageIndex || !CanTurn()) return;
  Stop();
  // Sets the coordinate at once instead of springing, so LeavePage can follow in the same call.
  SetCoordinate(DestinationOf(page));
  get_gameObject()->SetActive(false);
  get_gameObject()->SetActive(true);
  if (DragToPage) DragToPage(mPageIndex);
  mPageContro->LeavePage();
}

}  // namespace client
