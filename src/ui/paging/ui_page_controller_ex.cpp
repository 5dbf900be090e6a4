/*
 * Passes turns between the page buttons, the outside callers and the drag component on each page.
 * Requests go out through the two invoker events, and the drags answer through OnTurnPage, which
 * sets the current page, and OnDragLastMove, which sets the destination. LateUpdate waits for the
 * container's spring to stop, puts it exactly there and lets LeavePage hide the other pages.
 * During a move, JugePageBeVisible switches single pages by their overlap with the clipping panel.
 */
#include "ui/paging/ui_page_controller_ex.h"

#include <cmath>

#include "platform/engine/scene/game_object.h"
#include "script-host/behaviours/lua_message.h"
#include "ui/motion/springs.h"
#include "ui/paging/ui_drag_page_ex.h"
#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

void UIPageControllerEx::OnEnable() {
  moveStart = false;
  mCurPage = 0;
  lastPostion = 0;
  // Each drag must know its index and its callbacks before the event below asks for page 0.
  SetPageInformation();
  ImmediatelyTurnToPageInvoker(0);
}

void UIPageControllerEx::SetPageInformation() {
  for (int i = 0; i < GetPagesCount(); ++i) {
    if (!pages[i]) continue;
    const auto drag = pages[i]->GetComponent<UIDragPageEx>();
    if (!drag) continue;
    drag->mPageContro = this;
    drag->SetPageInformation(i, bVertical, {this, &UIPageControllerEx::OnTurnPage},
                             {this, &UIPageControllerEx::OnDragLastMove});
  }
}

void UIPageControllerEx::SetPageInformation(int perSize) {
  for (int i = 0; i < GetPagesCount(); ++i) {
    if (!pages[i]) continue;
    if (const auto drag = pages[i]->GetComponent<UIDragPageEx>()) {
      drag->SetPageInformation(i, this, bVertical, perSize, GetPagesCount(),
                               {this, &UIPageControllerEx::OnTurnPage},
                               {this, &UIPageControllerEx::OnDragLastMove});
    }
  }
}

void UIPageControllerEx::SimulatorOnClickTurnPage(int page) {
  // The event goes out for any number; the range check below only protects the button lookup.
  TurnToPageInvoker(page);
  if (page >= 0 && page < static_cast<int>(pageBtns.size()) && pageBtns[page]) {
    pageBtns[page]->SendMessage("OnClick", pageBtns[page]);
  }
}

void UIPageControllerEx::SimulatorTurnPageImmediately(int page) {
  // mCurPage does not change here, only when OnTurnPage is called back.
  ImmediatelyTurnToPageInvoker(page);
}

void UIPageControllerEx::OnTurnPage(int page) {
  if (page < 0 || page >= GetPagesCount()) return;
  // There may be fewer buttons than pages: a page without one still becomes the current page.
  if (page < static_cast<int>(pageBtns.size()) && pageBtns[page]) {
    pageBtns[page]->SendMessage("OnChooseButton");
  }
  mCurPage = page;
}

void UIPageControllerEx::OnDragLastMove(float dis, bool bMove) {
  moveStart = bMove;
  lastPostion = dis;
}

void UIPageControllerEx::LateUpdate() {
  if (!moveStart) return;
  // moveStart stays set while the spring runs, so this is tried again in each frame until it
  // stops.
  const Handle<SpringPosition> spring = get_gameObject()->GetComponent<SpringPosition>();
  if (!spring || spring->get_enabled()) return;
  Vector3 position = get_transform()->get_localPosition();
  (bVertical ? position.y : position.x) = lastPostion;
  get_transform()->set_localPosition(position);
  moveStart = false;
  LeavePage();
}

void UIPageControllerEx::LeavePage() {
  for (int i = 0; i < GetPagesCount(); ++i) {
    if (i != mCurPage && pages[i] && pages[i]->get_activeSelf()) pages[i]->SetActive(false);
  }
  // Unlike UIPageController, this does not activate the current page. If that page is inactive,
  // the receiver hears nothing.
  const bool shown = mCurPage >= 0 && mCurPage < GetPagesCount() && pages[mCurPage] &&
                     pages[mCurPage]->get_activeSelf();
  if (shown && EventReceiver) EventReceiver->SendMessage("OnTurnPage", mCurPage);
}

void UIPageControllerEx::JugePageBeVisible(Handle<GameObject> go, int pageSize, int page) {
  if (!ClipPanel || !go) return;
  const Vector3 at =
      ClipPanel->get_transform()->InverseTransformPoint(go->transform().get_position());
  const float offset = std::abs(bVertical ? at.y : at.x);
  const Vector4 clip = ClipPanel->get_clipRange();
  const float clip_size = bVertical ? clip.w : clip.z;
  // The page shows while its centre is no farther from the panel's origin than half of both sizes
  // together. A page of 400 in a clip of 600 shows up to an offset of 500, where the edges just
  // touch.
  const bool visible = offset - static_cast<float>(pageSize / 2) - clip_size / 2 <= 0;
  // Without this, the receiver would get a message on every call and not only when the page comes
  // into view.
  if (visible == go->get_activeSelf()) return;
  go->SetActive(visible);
  if (visible) LuaMessage::Send(EventReceiver, get_gameObject(), page, "OnTurnPage");
}

// With the lists empty, GetPagesCount is 0, so the loops and range checks here reach no page,
// whatever mCurPage still holds.
void UIPageControllerEx::Clear() {
  pageBtns.clear();
  pages.clear();
}

}  // namespace client
