#pragma once

#include <string>

#include "platform/engine/math/vector3.h"
#include "ui/paging/ui_drag_object.h"

namespace OrvanEngine {
class Collider;
}

namespace client {

class TableViewController;
class UILabel;

/// An item of a list cell that the finger drags over the others to reorder the list. Its trigger
/// collider tells it which item it lies on; an item over another that may change places lights
/// both backgrounds with `dragTriggerBg`, and while it is dragged the other's cell takes the place
/// of its own and their `index` labels change texts. At the release the list controller's script
/// hears `OnDragMsgItemEvent(self, kind, same, from, to)`: kind 1 for items of two lists and 2
/// for one, with the two list positions from 1; or 0, 0, 0, 0 when it was let go over no item.
class UIDragItem : public UIDragObject {
 public:
  bool isChangeItem = false;  ///< Whether it may change places with another.
  Handle<UILabel> label;
  Handle<UILabel> index;
  int listIndex = 0;  ///< The list gives it the slot of its cell.
  Handle<TableViewController> parentTableController;
  bool isItemTrigger = false;  ///< Whether it lies on another item that may change places.
  Handle<UIDragItem> colliderDragItem;
  std::string defaultBg;  ///< The background's sprite when it woke.
  std::string dragTriggerBg;
  bool isMoveItem = false;           ///< Whether the finger holds it.
  Handle<UIDragItem> preItem;        ///< The item whose cell last took its cell's place.
  OrvanEngine::Vector3 preItemPos;   ///< Where that item's cell stood before.
  OrvanEngine::Vector3 tempPositon;  ///< Where that item's cell went.
  OrvanEngine::Vector3 itemtPos;     ///< The place that its cell holds in the list.

 protected:
  void Awake() override;
  void OnPress(bool pressed) override;
  void OnDrag(OrvanEngine::Vector2 delta) override;

 private:
  SK_HANDLER void OnTriggerEnter(Handle<OrvanEngine::Collider> other);
  SK_HANDLER void OnTriggerExit(Handle<OrvanEngine::Collider> other);

  OrvanEngine::Transform& Cell() const;
  void SetDepths(bool pressed);
  void SetBackground(const std::string& sprite);
  void ChangePlaces(UIDragItem& other);
  void ReturnPreItem();
  void SwapIndexTexts(UIDragItem& other);
  void Report(int kind, int same, int from, int to) const;

  OrvanEngine::Vector3 pressCellPos_;
};

}  // namespace client
