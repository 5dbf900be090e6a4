/*
 * Turns the press, drag and release of a list item into a swap shown on screen and a report to the
 * list's controller. Trigger contacts during the drag find the item underneath, move its cell into
 * the held item's place and exchange the index texts. The release then reports the slots. Nothing
 * here writes listIndex, so the report carries the slots the items had before the swap. The saved
 * positions describe one displaced cell at a time, so it must go back before another is moved.
 */
#include "ui/paging/ui_drag_item.h"

#include <utility>

#include "platform/engine/physics/collider.h"
#include "script-host/behaviours/lua_behaviour.h"
#include "ui/lists/table_view_controller.h"
#include "ui/sprites/ui_sliced_sprite.h"
#include "ui/text/ui_label.h"

namespace client {

using namespace OrvanEngine;

namespace {

// A held item draws above the others.
constexpr int kHeldLabelDepth = 10, kHeldBackDepth = 9;
constexpr int kLabelDepth = 7, kBackDepth = 6;
constexpr int kTwoLists = 1, kOneList = 2, kLetGoAlone = 0;

}  // namespace

void UIDragItem::Awake() {
  if (itemBg) defaultBg = itemBg->get_spriteName();
}

Transform& UIDragItem::Cell() const {
  const Handle<Transform> parent = get_transform()->get_parent();
  return parent ? *parent : *get_transform();
}

// The base call clears mPressed on a release, so its value is read first; otherwise the release
// part below would never run.
void UIDragItem::OnPress(bool pressed) {
  const bool was_pressed = mPressed;
  UIDragObject::OnPress(pressed);
  if (!get_isActiveAndEnabled()) return;
  isMoveItem = pressed;
  SetDepths(pressed);
  if (pressed) {
    itemtPos = pressCellPos_ = Cell().get_localPosition();
    return;
  }
  if (!was_pressed) return;

  const Handle<UIDragItem> other = colliderDragItem;
  if (other && other->isChangeItem && parentTableController && (isItemTrigger || isChangeItem)) {
    const bool same = other->parentTableController == parentTableController;
    Report(same ? kOneList : kTwoLists, kOneList, listIndex, other->listIndex);
  }
  const bool cell_moved = Cell().get_localPosition() != pressCellPos_;
  if (parentTableController && !isItemTrigger && (cell_moved || !isChangeItem)) {
    // Report adds 1 to both positions, so -1 goes out as 0, while slots 0 and 3 go out as 1 and 4.
    Report(kLetGoAlone, kLetGoAlone, -1, -1);
  }
  // Forgets the displaced item without ReturnPreItem, so its cell stays where the swap put it.
  preItem = nullptr;
  SetBackground(defaultBg);
}

void UIDragItem::OnDrag(Vector2 delta) {
  UIDragObject::OnDrag(delta);
  if (mPressed) SetBackground(dragTriggerBg);
}

void UIDragItem::OnTriggerEnter(Handle<Collider> collider) {
  if (!collider) return;
  const Handle<UIDragItem> other = collider->get_gameObject()->GetComponent<UIDragItem>();
  if (!other) return;
  colliderDragItem = other;
  if (!itemBg || !other->itemBg || !other->isChangeItem) {
    isItemTrigger = false;
    return;
  }
  SetBackground(dragTriggerBg);
  other->SetBackground(dragTriggerBg);
  isItemTrigger = true;
  if (isMoveItem && isChangeItem && label && other->label) ChangePlaces(*other);
}

void UIDragItem::OnTriggerExit(Handle<Collider> collider) {
  isItemTrigger = false;
  SetBackground(defaultBg);
  if (!collider) return;
  if (const auto other = collider->get_gameObject()->GetComponent<UIDragItem>()) {
    other->SetBackground(other->defaultBg);
  }
}

// With this cell's place at y 0 and others at -100 and -200, meeting the first moves it to 0 and
// makes itemtPos -100. Meeting the second sends the first back to -100, restores itemtPos to 0,
// then moves the second to 0 and makes itemtPos -200.
void UIDragItem::ChangePlaces(UIDragItem& other) {
  if (preItem.get() == &other) return;  // Already in this item's place.
  ReturnPreItem();
  Transform& cell = other.Cell();
  const Vector3 old = cell.get_localPosition();
  cell.set_localPosition(itemtPos);
  preItem = &other;
  preItemPos = old;
  tempPositon = itemtPos;
  itemtPos = old;
  SwapIndexTexts(other);
}

// Only one item at a time stands in this one's place: the last returns before the next comes.
void UIDragItem::ReturnPreItem() {
  if (!preItem) return;
  preItem->Cell().set_localPosition(preItemPos);
  itemtPos = tempPositon;
  SwapIndexTexts(*preItem);
  preItem = nullptr;
}

void UIDragItem::SwapIndexTexts(UIDragItem& other) {
  if (!index || !other.index) return;
  const std::string mine = index->get_text();
  index->set_text(other.index->get_text());
  other.index->set_text(mine);
}

void UIDragItem::SetDepths(bool pressed) {
  const int front = pressed ? kHeldLabelDepth : kLabelDepth;
  if (label) label->set_depth(front);
  if (itemBg) itemBg->set_depth(pressed ? kHeldBackDepth : kBackDepth);
  if (index) index->set_depth(front);
}

// OnDrag asks for the same sprite again and again, so the name is set only when it differs.
void UIDragItem::SetBackground(const std::string& sprite) {
  if (itemBg && itemBg->get_spriteName() != sprite) itemBg->set_spriteName(sprite);
}

void UIDragItem::Report(int kind, int same, int from, int to) const {
  parentTableController->OnDragMsgItemEvent(kind, same, from + 1, to + 1);
}

}  // namespace client
