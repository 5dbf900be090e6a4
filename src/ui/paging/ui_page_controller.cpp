/*
 * Opens the pages that a turn may show and closes all but the current one when the turn is over. A
 * turn sets page and, through OnDragLastMoveX, moveStart and the destination; LateUpdate then
 * waits for the container's spring to stop before it calls LeavePage. Immediate turns have no
 * spring to wait for and call LeavePage directly. The drag component, the buttons and this
 * controller reach each other by message name, so a renamed handler breaks the link.
 */
#include "ui/paging/ui_page_controller.h"

#include <cmath>
#include <cstdint>

#include "platform/engine/scene/game_object.h"
#include "ui/common/vexa_tools.h"
#include "ui/input/drag_x_postion.h"
#include "ui/motion/springs.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kMostPagesOpenedAtOnce = 4;

void Activate(const Handle<GameObject>& object) {
  if (object && !object->get_activeSelf()) object->SetActive(true);
}

}  // namespace

Handle<GameObject> UIPageController::ButtonOf(int index) const {
  return index >= 0 && index < static_cast<int>(pageBtns.size()) ? pageBtns[index] : nullptr;
}

void UIPageController::Tell(int shown) {
  if (EventReceiver) EventReceiver->SendMessage("OnTurnPage", shown);
}

// The state is cleared before the messages go out, so the drag, the button and the receiver all
// start from page 0. With a first button, the receiver hears page 0 twice, here and from
// LeavePage.
void UIPageController::OnEnable() {
  clear();
  if (pageCell0) pageCell0->SendMessage("OnImmediatelyTurnToPage", 0);
  if (const Handle<GameObject> button = ButtonOf(0)) {
    button->SetActive(true);
    Tell(0);
    button->SendMessage("OnChooseButton");
  }
  LeavePage();
}

void UIPageController::OnDisable() { get_transform()->set_localPosition(mInitPos); }

void UIPageController::LateUpdate() {
  if (!moveStart) return;
  const Handle<SpringPosition> spring = get_gameObject()->GetComponent<SpringPosition>();
  // A stopped spring is the sign that the container has arrived. Without a SpringPosition on this
  // object the turn stays pending.
  if (!spring || spring->get_enabled()) return;
  Vector3 position = get_transform()->get_localPosition();
  // The spring may stop just short of its goal, so x is set to the exact destination.
  position.x = lastPostionX;
  get_transform()->set_localPosition(position);
  moveStart = false;
  LeavePage();
  get_gameObject()->SendMessage("OnTurnStop", page);
}

void UIPageController::OpenNextPage(int openPage) {
  // In a looping view the last page lies beside the first, so page 0 opens both ends.
  if (openPage == 0 && !pages.empty()) {
    Activate(pages.front());
    Activate(pages.back());
  }
  Activate(pageCell0);
  // Sums in 64 bits, so a page number at the limit of int cannot overflow. For page 2 of six, this
  // opens 1, 3 and 2.
  for (const std::int64_t near :
       {std::int64_t{openPage} - 1, std::int64_t{openPage} + 1, std::int64_t{openPage}}) {
    if (near >= 0 && near < static_cast<std::int64_t>(pages.size())) {
      Activate(pages[static_cast<std::size_t>(near)]);
    }
  }
  Tell(page);
}

void UIPageController::OpenAllPage() {
  for (const Handle<GameObject>& each : pages) {
    Activate(each);
    Tell(page);
  }
}

void UIPageController::OpenPagesFor(int turnPage) {
  // More than four pages open only around the new one. The current page stays active too, as
  // nothing is closed before LeavePage.
  if (static_cast<int>(pages.size()) > kMostPagesOpenedAtOnce) return OpenNextPage(turnPage);
  OpenAllPage();
}

void UIPageController::LeavePage() {
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    if (i != page && pages[i] && pages[i]->get_activeSelf()) pages[i]->SetActive(false);
  }
  if (InRange(page)) Activate(pages[page]);
  Tell(page);
}

void UIPageController::OnTurnToPage(int turnPage) {
  if (!InRange(turnPage)) return;
  // Opens the pages before the container moves, so that it does not slide over empty places. The
  // receiver still hears the old page here and the new one from LeavePage.
  OpenPagesFor(turnPage);
  if (pageCell0) pageCell0->SendMessage("OnTurnToPage", turnPage);
  page = turnPage;
}

void UIPageController::OnTurnPage(int turnPage) {
  if (!InRange(turnPage)) return;
  if (const Handle<GameObject> button = ButtonOf(turnPage)) button->SendMessage("OnChooseButton");
  page = turnPage;
}

void UIPageController::OnDragLastMoveX(const DragXPostion& position) {
  // A message with moved false calls off a pending end of turn, so the opened pages stay open
  // under the finger.
  moveStart = position.moved;
  lastPostionX = position.x;
}

void UIPageController::OnReset() {
  pageBtns.clear();
  pages.clear();
  pageCell0 = nullptr;
  clear();
}

void UIPageController::clear() {
  lastPostionX = 0;
  moveStart = false;
  page = 0;
}

void UIPageController::SimulatorOnClickTurnPage(int turnPage) {
  if (const Handle<GameObject> button = ButtonOf(turnPage)) button->SendMessage("OnClick", button);
}

void UIPageController::SimulatorOnClickTurnPageImmediately(int turnPage) {
  if (pageBtns.empty() || !InRange(turnPage)) return;
  OpenPagesFor(turnPage);
  if (pageCell0) pageCell0->SendMessage("OnImmediatelyTurnToPage", turnPage);
  if (const Handle<GameObject> button = ButtonOf(turnPage)) button->SendMessage("OnChooseButton");
  // Has to be set before LeavePage, which would otherwise hide the new page and show the old one.
  page = turnPage;
  LeavePage();
  get_gameObject()->SendMessage("OnTurnStop", page);
}

void UITurnButtonController::OnClick() {
  if (get_enabled() && ctrl) ctrl->get_gameObject()->SendMessage("OnTurnToPage", pageBtnID);
}

void UIPageControllerPosition::OnEnable() {
  if (!PageController || PageSize == 0) return;  // No page size to count pages by.
  const float x = std::abs(get_transform()->get_localPosition().x);
  // An x of -850 with pages of 400 gives page 2. If the result is out of range, every page stays
  // hidden.
  const int shown = static_cast<int>(std::floor(x / static_cast<float>(PageSize)));
  const auto& all = PageController->GetAllPages();
  for (const Handle<GameObject>& each : all) {
    if (each) each->SetActive(false);
  }
  if (shown >= 0 && shown < static_cast<int>(all.size()) && all[shown]) all[shown]->SetActive(true);
}

}  // namespace client
