// Where the drag target goes, and what changes of the row count do to the cells.

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "base/number.h"
#include "platform/engine/math/vector3.h"
#include "resources/log/qv_debug.h"
#include "ui/layout/ui_line_flow_layout.h"
#include "ui/lists/table_view_controller.h"
#include "ui/motion/springs.h"
#include "ui/paging/ui_drag_object.h"
#include "ui/panels/ui_panel.h"
#include "ui/tweens/transform_tweens.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kTweenSeconds = 0.2f;
constexpr float kSpringStrength = 8;
constexpr float kNearTheEnd = 1.2f;  // Of the end's y to the drag target's, for AddData.

}  // namespace

// In an upright list, a clip 400 high centred on 0 with a softness of 10 gives y = 400 / 2 + 0 −
// 10 = 190.
Vector3 TableViewController::GetStartLocalPos() const {
  const Vector2 softness = ClipPanel->get_clipSoftness();
  return Vertical() ? Vector3(0, mClipRange.w / 2 + mClipRange.y - softness.y, 0)
                    : Vector3(-mClipRange.z / 2, 0, 0);
}

Vector3 TableViewController::GetEndLocalPos() const {
  // With 20 rows of 50, a clip of 400 and a softness of 10, the end lies 1000 − 400 + 20 = 620
  // from the rest position.
  const float beyond = mCellHeight * static_cast<float>(mDataCount) - ClipExtent() +
                       2 * ClipPanel->get_clipSoftness().y;
  return Vertical() ? mOrgPos + Vector3(0, beyond, 0) : mOrgPos - Vector3(beyond, 0, 0);
}

void TableViewController::MoveDragObjToStart() { MoveTo(GetStartLocalPos()); }
void TableViewController::MoveDragObjToEnd() { MoveTo(GetEndLocalPos()); }

void TableViewController::MoveTo(Vector3 position) {
  mDragTargetTrans->set_localPosition(position);
}

void TableViewController::TweenTo(Vector3 position) {
  const Handle<TweenPosition> tween = TweenPosition::Begin(DragTarget, kTweenSeconds, position, 0);
  tween->eventReceiver = get_gameObject();
  // The handler is found by its name, so renaming MoveEnd means changing this string too.
  tween->callWhenFinished = "MoveEnd";
}

void TableViewController::SpringTo(Vector3 position) {
  SpringPosition::Begin(*DragTarget, position, kSpringStrength);
}

void TableViewController::MoveDragObjToTagetCount(int count) {
  if (count > mDataCount) return;
  const float along = mCellHeight * (static_cast<float>(count) - 1);
  if (!Vertical()) {
    // Widened to 64 bits, so that the sums below cannot overflow whatever a script has set.
    const std::int64_t data = mDataCount, visual = mVisualCellCount;  // Script-set counts.
    if (data < visual && get_MaxVisualCellCount() != data + 1) return;
    // With 20 rows and 6 cells the left side is 15, so row 16 still comes first and row 17 goes to
    // the end instead.
    if (data - visual + 1 < std::int64_t{count} - 1) {
      MoveDragObjToEnd();
    } else {
      MoveTo(mOrgPos - Vector3(along, 0, 0));
    }
    return;
  }
  if (ClipExtent() > mCellHeight * static_cast<float>(mDataCount)) return;
  const float y = mOrgPos.y + along;
  // Keeps the list from scrolling past its last row: if the end is at y = 620, row 14 of height 50
  // would need 650 and gets 620.
  if (GetEndLocalPos().y < y) {
    MoveDragObjToEnd();
  } else {
    MoveTo({mOrgPos.x, y, mOrgPos.z});
  }
}

void TableViewController::MoveVisibleDragObjToTargetCount(int count) {
  const std::int64_t row = std::int64_t{count} - 1;  // Counts come from scripts.
  // A row that has a cell counts as visible, even one partly outside the clip. With
  // moveBottomCount 3 and 6 cells, counts 4 to 9 move nothing.
  if (row >= moveBottomCount && row < std::int64_t{moveBottomCount} + mVisualCellCount) return;
  MoveDragObjToTagetCount(count);
}

Vector3 TableViewController::SpringDragObjToTagetCountPos(int count) {
  QVDebug::Log(fmt::format("mCellHeight = {}", mCellHeight));
  // The zero vector here means that there is nowhere to go, and a caller cannot tell it from a
  // real position.
  if (count > mDataCount || AllRowsHaveCells()) return {};
  if (mDataCount - mVisualCellCount < count - 1) return GetEndLocalPos();
  const float along = mCellHeight * static_cast<float>(count - 1);
  return Vertical() ? mOrgPos + Vector3(0, along, 0) : mOrgPos - Vector3(along, 0, 0);
}

void TableViewController::SpringDragObjToTagetCount(int count) {
  // Repeats the test of SpringDragObjToTagetCountPos, whose zero vector would otherwise become the
  // spring's target.
  if (count > mDataCount || AllRowsHaveCells()) return;
  SpringTo(SpringDragObjToTagetCountPos(count));
}

// Takes a slot of mCellList, from 0, unlike the calls above, which take rows from 1.
void TableViewController::SpringDragObjToTagetCountStatic(int slot) {
  if (slot < 0 || slot >= static_cast<int>(mCellList.size())) return;
  SpringTo(mCellList[slot]->transform().get_localPosition() + mOrgPos);
}

// Moves nothing, in spite of its name: it stores the present position in curPos, for
// MoveDragObjToCurPos to put back.
void TableViewController::SetDragObjToCurPos() { curPos = mDragTargetTrans->get_localPosition(); }
void TableViewController::MoveDragObjToCurPos() { MoveTo(curPos); }

float TableViewController::PanelCenterY() const { return ClipPanel->get_clipRange().y; }
float TableViewController::PanelWidth() const { return ClipPanel->get_clipRange().z; }
float TableViewController::PanelHeight() const { return ClipPanel->get_clipRange().w; }

void TableViewController::StopScroll() {
  if (ClipPanel) {
    for (const Handle<UIDragObject>& drag :
         ClipPanel->GetComponentsInChildren<UIDragObject>(true)) {
      drag->StopScroll();
    }
  }
  if (const Handle<SpringPosition> spring = GetComponent<SpringPosition>()) Destroy(spring);
}

Handle<SpringPosition> TableViewController::GetMySpringPosition() {
  if (!sprPos) sprPos = GetComponent<SpringPosition>();
  return sprPos;
}

void TableViewController::ChangeDataSources(int count) {
  const int rows = mDataCount, n = mVisualCellCount;
  // Fewer rows than cells: the view is built again from the first row, and the scroll position is
  // lost.
  if (count < n) return SetDataSources(count, false);
  if (count < rows) {
    mDataCount = count;
    if (moveBottomCount + n > count) {
      // Rows past the new count would show: put the list at its end.
      const int removed = moveBottomCount + n - count;
      // Rows k and k + n share a slot, so the slot of the row before the first shown one is also
      // that of the last shown one. Going from 10 rows to 8 with 4 cells on rows 6 to 9, slots 1
      // and 0 move to the front for rows 5 and 4. As count >= n here, moveBottomCount ends at
      // count − n, never below 0.
      for (int j = 0; j < removed; ++j) {
        BringSlotToFront((moveBottomCount - 1) % n);
        --moveBottomCount;
      }
      LineFlowLayout->RefreshNow();
      RefreshVisiableCell();
      const Vector3 at = mDragTargetTrans->get_localPosition();
      const Vector3 moved = Vertical() ? at - Vector3(0, mCellHeight * removed, 0)
                                       : at + Vector3(mCellHeight * removed, 0, 0);
      MoveTo(moved);
      mCachePos = moved;
      // A spring still under way would otherwise pull the list back towards its old target.
      if (const Handle<SpringPosition> spring = GetComponent<SpringPosition>())
        spring->target = moved;
    } else {
      RefreshVisiableCell();
    }
    return;
  }
  mDataCount = count;
  // Judged by the old number of rows: if it already exceeded the cells needed to fill the clip,
  // the same cells serve the new count and the position stays. Otherwise more cells may be needed,
  // so the view is rebuilt.
  if (get_MaxVisualCellCount() < rows) {
    RefreshVisiableCell();
  } else {
    SetDataSources(count, false);
  }
}

void TableViewController::AddData(int index) {
  // The second test keeps the increment below from overflowing.
  if (index > std::int64_t{mDataCount} + 1 || mDataCount == std::numeric_limits<int>::max()) {
    QVDebug::LogError("Add Data index " + std::to_string(index) + " out of range[0," +
                      std::to_string(mDataCount) + "+ 1]!");
    return;
  }
  ++mDataCount;
  if (get_MaxVisualCellCount() < mDataCount) {
    if (index >= moveBottomCount)
      RefreshRows(index,
                  base::Truncate(static_cast<double>(moveBottomCount) + mVisualCellCount - 1));
    // The list follows a new row only from near its end: with 20 rows now and 6 cells, a first row
    // of 12 goes on (18 is not below 18), and 11 stops here.
    if (std::int64_t{moveBottomCount} + mVisualCellCount < std::int64_t{mDataCount} - 2) return;
  } else {
    SetDataSources(mDataCount, false);
    if (mDataCount != mMaxVisualCellCount && mDataCount != std::int64_t{mMaxVisualCellCount} - 1)
      return;
  }
  // The zero test guards the division. With the end at 620, a target at 520 gives 1.19 and glides
  // to the end, while one at 500 gives 1.24 and stays.
  const float drag_y = mDragTargetTrans->get_localPosition().y;
  if (drag_y != 0 && GetEndLocalPos().y / drag_y <= kNearTheEnd) TweenTo(GetEndLocalPos());
}

void TableViewController::RemoveData(int index) {
  if (mDataCount == 0 || index < 0 || index > mDataCount) {
    QVDebug::LogError("Remove Data index " + std::to_string(index) + " out of range[0," +
                      std::to_string(mDataCount) + "]!");
    return;
  }
  // Read before the count drops, because AtEnd compares the shown rows with mDataCount.
  const bool at_end = AtEnd();
  --mDataCount;
  if (!at_end) {
    RefreshRows(index, moveBottomCount + mVisualCellCount - 1);
    return;
  }
  if (mDataCount < mVisualCellCount) return SetDataSources(mDataCount, false);
  if (moveBottomCount == 0) return RefreshRows(index, mDataCount - 1);
  // The last cell has lost its row, so it goes to the front. With 6 cells on rows 4 to 9, slot 3
  // leaves row 9 and takes row 3.
  BringSlotToFront((moveBottomCount - 1) % mVisualCellCount);
  --moveBottomCount;
  CallLua(moveBottomCount);
  // The first shown row was filled just above, and rows before the index keep their data, so
  // neither is filled again.
  RefreshRows(std::max(index, moveBottomCount + 1), moveBottomCount + mVisualCellCount - 1);
  const Vector3 at = mDragTargetTrans->get_localPosition();
  TweenTo(Vertical() ? at - Vector3(0, mCellHeight, 0) : at + Vector3(mCellHeight, 0, 0));
}

}  // namespace client
