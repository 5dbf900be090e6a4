#pragma once

#include <string>

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"
#include "ui/common/drag_plane.h"

namespace client {

/// Drags a horizontal paged view with the finger and springs it to a whole page at the release.
///
/// Page p shows while the container `target` (a UIPageController's object) stands at x =
/// `startPageX` - p * `pageSize`. A release settles on the nearest page, or, after a fling of more
/// than 200 units a second, on the next page in the fling's direction. With `Loop` the first and
/// the last page wrap round. It does nothing without a target, a page size, or two pages.
class UIDragXPage : public OrvanEngine::ScriptComponent {
 public:
  float startPageX = 0;
  int pageSize = 0;
  int pageCount = 0;
  Handle<OrvanEngine::Transform> target;
  OrvanEngine::Vector3 scale = OrvanEngine::Vector3::get_one();  ///< Along which axes it drags.
  std::string page_moved_name = "OnTurnPage";
  std::string x_postion_notify_name = "OnDragLastMoveX";
  std::string open_all_page = "OpenAllPage";

  bool get_Loop() const { return mLoop; }
  void set_Loop(bool loop) { mLoop = loop; }
  int GetPageCount() const { return pageCount; }
  int GetPageSize() const { return pageSize; }

  void SetPageInformation(Handle<OrvanEngine::Transform> root, int size, int count);
  void SetEdge();
  float getDestX(int page) const {
    return startPageX - static_cast<float>(static_cast<double>(page) * pageSize);
  }

 protected:
  void Awake() override { SetEdge(); }
  void Update() override;

 private:
  SK_HANDLER void OnPress(bool pressed);
  SK_HANDLER void OnDrag(OrvanEngine::Vector2 delta);
  SK_HANDLER void OnTurnToPage(int page);
  SK_HANDLER void OnImmediatelyTurnToPage(int page);

  bool CanPage() const;
  void Press();
  void Release();
  void Stop();
  void MoveTo(float x);
  /// Puts page 0 and the last page back beside the others, for endless paging.
  void PlaceWrapPages();
  Handle<OrvanEngine::GameObject> PageAt(int index) const;
  void SetPageX(int index, float x);
  void SetTargetX(float x);

  SK_AUTHORED bool mLoop = false;
  float mLeftEdge = 0;
  float mRightEdge = 0;
  bool mPressed = false;
  DragPlane mPlane;
  OrvanEngine::Vector3 mLastPos;
  float mPressX = 0;
  float mPressTime = 0;
};

}  // namespace client
