#pragma once

#include <vector>

#include "platform/engine/scene/script_component.h"
#include "ui/input/drag_x_postion.h"

namespace client {

/// Keeps the pages of a horizontal paged view, on the container that a UIDragXPage drags and a
/// SpringPosition moves: only the pages that may be seen are active, the page buttons follow the
/// current page, and `EventReceiver` hears "OnTurnPage" with the page. A page index out of range
/// is ignored everywhere.
///
/// A turn begins with a drag's release or a turn message, and ends in the frame after the
/// container's spring stops: then the other pages go inactive and the container's own object gets
/// "OnTurnStop" with the page.
class UIPageController : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Handle<OrvanEngine::GameObject>> pageBtns;  ///< By page.
  std::vector<Handle<OrvanEngine::GameObject>> pages;
  Handle<OrvanEngine::GameObject> pageCell0;  ///< Where the UIDragXPage is.
  float lastPostionX = 0;                     ///< Where the container is going.
  bool moveStart = false;
  int page = 0;
  Handle<OrvanEngine::GameObject> EventReceiver;
  OrvanEngine::Vector3 mInitPos;  ///< Where the container goes when the controller is disabled.

  int get_lastPage() const { return page; }
  void set_lastPage(int last) { page = last; }
  int GetLastPage() const { return page; }
  const std::vector<Handle<OrvanEngine::GameObject>>& GetAllPages() const { return pages; }

  /// "OnClick" to the page's button.
  void SimulatorOnClickTurnPage(int turnPage);
  void SimulatorOnClickTurnPageWithoutButton(int turnPage) { OnTurnToPage(turnPage); }
  /// Shows the page at once; only with buttons.
  void SimulatorOnClickTurnPageImmediately(int turnPage);
  void clear();

  /// The pages beside `openPage` become active, and `EventReceiver` hears the current page.
  SK_HANDLER void OpenNextPage(int openPage);
  SK_HANDLER void OpenAllPage();

  SK_HOST_SECTION;

  /// Only the current page stays active, and `EventReceiver` hears it.
  void LeavePage();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  SK_HANDLER void OnTurnToPage(int turnPage);
  SK_HANDLER void OnTurnPage(int turnPage);
  SK_HANDLER void OnDragLastMoveX(const DragXPostion& position);
  SK_HANDLER void OnReset();

  bool InRange(int index) const { return index >= 0 && index < static_cast<int>(pages.size()); }
  void OpenPagesFor(int turnPage);
  void Tell(int shown);
  Handle<OrvanEngine::GameObject> ButtonOf(int index) const;
};

/// On a page button: a click turns its controller to `pageBtnID`.
class UITurnButtonController : public OrvanEngine::ScriptComponent {
 public:
  int pageBtnID = 0;
  Handle<UIPageController> ctrl;

 private:
  SK_HANDLER void OnClick();
};

/// When enabled, shows only the page of `PageController` that lies under its own x.
class UIPageControllerPosition : public OrvanEngine::ScriptComponent {
 public:
  Handle<UIPageController> PageController;
  int PageSize = 0;

 protected:
  void OnEnable() override;
};

}  // namespace client
