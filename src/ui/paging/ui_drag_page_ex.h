#pragma once

#include "base/delegate.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"
#include "ui/common/drag_plane.h"

namespace client {

class UIPageControllerEx;

/// On each page of a UIPageControllerEx: drags the controller's object along the paging axis, shows
/// the neighbouring pages as they come into view, and at the release springs it to a whole page as
/// UIDragXPage does: the nearest one, or after a fling of more than 200 units a second the next one
/// in its direction. Page p stands at x = `startPos` - p * `pageXLength`, or at y = p *
/// `pageYLength` - `startPos` when vertical. With `mLoop` horizontal paging is endless, as with
/// UIDragXPage; vertical paging is not.
class UIDragPageEx : public OrvanEngine::ScriptComponent {
 public:
  float startPos = 0;
  int pageXLength = 0;
  int pageYLength = 0;
  int pageCount = 0;
  bool mLoop = false;  ///< Endless, when horizontal.
  Handle<UIPageControllerEx> mPageContro;
  OrvanEngine::Vector3 scale = OrvanEngine::Vector3::get_one();
  bool bVertical = false;

  void SetPageInformation(int index, Handle<UIPageControllerEx> controller, bool vertical,
                          int pageSize, int count, Delegate<void(int)> onPage,
                          Delegate<void(float, bool)> onPos);
  void SetPageInformation(int index, bool vertical, Delegate<void(int)> onPage,
                          Delegate<void(float, bool)> onPos);
  /// Stops hearing the controller's turns.
  void ClearListen();

  // In double: scripts may set any page and length.
  float GetDestX(int page) const {
    return startPos - static_cast<float>(static_cast<double>(page) * pageXLength);
  }
  float GetDestY(int page) const {
    return static_cast<float>(static_cast<double>(page) * pageYLength) - startPos;
  }

  void OnTurnToPage(int page);
  void OnImmediatelyTurnToPage(int page);

 protected:
  void OnDestroy() override { ClearListen(); }
  void Update() override;

 private:
  SK_HANDLER void OnPress(bool pressed);
  SK_HANDLER void OnDrag(OrvanEngine::Vector2 delta);

  /// Turns need a controller, a page size and two pages; input also needs it to be running.
  bool CanTurn() const;
  bool CanPage() const;
  int Length() const { return bVertical ? pageYLength : pageXLength; }
  float Coordinate() const;
  void SetCoordinate(float value);
  float DestinationOf(int page) const { return bVertical ? GetDestY(page) : GetDestX(page); }
  void Listen();
  void Stop();
  void Press();
  void Release();
  void MoveTo(float destination);
  bool Loops() const { return mLoop && !bVertical; }
  /// Puts page 0 and the last page back beside the others.
  void PlaceWrapPages();
  void SetPageX(int index, float x);

  int mPageIndex = -1;  // -1 until it first hears of its controller.
  Delegate<void(int)> DragToPage;
  Delegate<void(float, bool)> UpdateDragPos;
  Handle<UIPageControllerEx> mListened;
  bool mPressed = false;
  DragPlane mPlane;
  OrvanEngine::Vector3 mLastPos;
  float mPressCoordinate = 0;
  float mPressTime = 0;
};

}  // namespace client
