#pragma once

#include <vector>

#include "base/event.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class UIPanel;

/// Keeps the pages of a paged view, horizontal or vertical, each of which carries a UIDragPageEx
/// that drags the container this is on. Pages are active while they overlap `ClipPanel`; when a
/// turn ends only the current one stays so, and `EventReceiver` hears "OnTurnPage" with it.
class UIPageControllerEx : public OrvanEngine::ScriptComponent {
 public:
  Handle<UIPanel> ClipPanel;
  std::vector<Handle<OrvanEngine::GameObject>> pageBtns;
  std::vector<Handle<OrvanEngine::GameObject>> pages;
  Handle<OrvanEngine::GameObject> EventReceiver;
  bool bVertical = false;
  float lastPostion = 0;  ///< Where the container is going along the paging axis.
  bool moveStart = false;

  /// The drag pages hear turns through these, by page.
  Event<int> TurnToPageInvoker;
  Event<int> ImmediatelyTurnToPageInvoker;

  int get_CurPage() const { return mCurPage; }
  const std::vector<Handle<OrvanEngine::GameObject>>& GetAllPages() const { return pages; }
  int GetPagesCount() const { return static_cast<int>(pages.size()); }

  /// Tells each page's drag its index, the direction and this controller, and with `perSize` also
  /// the page size and count.
  void SetPageInformation();
  void SetPageInformation(int perSize);
  void SimulatorOnClickTurnPage(int page);
  void SimulatorTurnPageImmediately(int page);
  void OnTurnPage(int page);
  void OnDragLastMove(float dis, bool bMove);
  /// Shows the page while it overlaps the clipping panel, and hides it once it does not.
  void JugePageBeVisible(Handle<OrvanEngine::GameObject> go, int pageSize, int page);
  void Clear();
  /// Only the current page stays active.
  void LeavePage();

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override { Clear(); }

 private:
  int mCurPage = 0;
};

}  // namespace client
