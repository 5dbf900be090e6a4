/*
 * Turns the drag target's offset from its rest into the range of rows that meet the clip, and
 * keeps just those rows in cells. A fill recycles the old cells, binds the script function and a
 * new cell table, places the target and makes the visible cells; after that, Update compares the
 * target's position with cachePos and exchanges cells at the edges. Running sums of the heights in
 * tops_ serve both to place a row and to find it by binary search. The vector cellList, the
 * script's cell table and lastRange describe the same consecutive rows, so a change to one has to
 * be made to all three.
 */
#include "ui/lists/table_view_dynamic_height_controller.h"

#include <algorithm>
#include <cstdlib>

#include "base/log.h"
#include "resources/log/qv_debug.h"
#include "script-host/behaviours/lua_behaviour.h"
#include "script-host/vm/lua_instance.h"
#include "ui/common/vexa_tools.h"
#include "ui/motion/springs.h"
#include "ui/paging/ui_drag_object.h"
#include "ui/panels/ui_panel.h"
#include "ui/tweens/color_tweens.h"
#include "ui/tweens/transform_tweens.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kMovedEnough = 1;  // Of the drag target from its rest, before rows are sought.
constexpr float kComeInSeconds = 0.25f;
constexpr float kFadeDelay = 0.125f;
constexpr float kStagger = 0.05f;  // Between the cells of one call.
constexpr float kComeInFromX = 1200;

}  // namespace

void TableViewDynamicHeightController::Init() {
  if (!dragTarget) dragTarget = get_gameObject();
  dragTargetTrans = dragTarget->get_transform();
  // Returning here leaves initialised_ false, so Update never follows the drag target.
  if (!clipPanel || clipPanel->get_clipping() != UIDrawCall::Clipping::SoftClip) return;
  clipRange = clipPanel->get_clipRange();
  // All offsets are measured from orgPos, so the target must be at its rest position when this
  // runs.
  orgPos = cachePos = dragTargetTrans->get_localPosition();
  initialised_ = true;
}

void TableViewDynamicHeightController::OnDestroy() {
  set_cell_func_ref.Reset();
  cells_ref.Reset();
}

// Keeps three things in step: heights 30, 50 and 20 give tops_ = {0, 30, 80, 100} and a dataCount
// of 3. The sums always hold one entry more than the heights.
void TableViewDynamicHeightController::SetDataSourceHight(float height) {
  rowHeights.push_back(height);
  tops_.push_back(tops_.back() + height);
  ++dataCount;
}

float TableViewDynamicHeightController::TotalHeight(int end) const {
  // A script may have written `dataCount`: the heights alone say how many rows there are.
  const int rows = std::min(dataCount, static_cast<int>(tops_.size()) - 1);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow, when a script has written a negative count.
  return static_cast<float>(tops_[std::clamp(end, 0, std::max(rows, 0))]);
}

float TableViewDynamicHeightController::TotalHeight2(int end) const {
  return TotalHeight(std::max(end, 1) - 1);  // Clamped first: the end may come from a script.
}

float TableViewDynamicHeightController::TotalLastHeight(int end) const {
  // For heights 30, 50 and 20, an end of 2 gives 100 − 30 = 70, the height of rows 1 and 2.
  return TotalHeight(dataCount) - TotalHeight(std::max(end, 1) - 1);
}

bool TableViewDynamicHeightController::IsRoll() const {
  return TotalHeight(dataCount) > ClipHeight();
}

float TableViewDynamicHeightController::Offset() const {
  return dragTargetTrans->get_localPosition().y - orgPos.y;
}

void TableViewDynamicHeightController::ReviseDragTargetPos(int num) {
  // With those heights, a clip of 60 centred on 0 and num = 3, the offset is 100 − 30 = 70; the
  // content's end, 100 below the target, then lies at −30, the clip's lower edge.
  dragTargetTrans->set_localPosition(
      orgPos + Vector3(0, clipRange.y + TotalHeight(num) - ClipHeight() / 2, 0));
}

void TableViewDynamicHeightController::ReviseDragTargetPosCommon(int num) {
  const float total = TotalHeight(dataCount), clip = ClipHeight(), centre = clipRange.y;
  float y;
  if (total < clip) {
    y = centre + clip / 2;
  } else if (TotalLastHeight(num) <= clip) {
    y = centre + total - clip / 2;
  } else {
    // For num = 2 in the same example, 70 remain and exceed the clip of 60, so the offset is 30 +
    // 30 = 60, which puts the top of row 1 at 30, the clip's upper edge. For num = 3 only 20
    // remain, and the branch above gives 70.
    y = centre + TotalHeight2(num) + clip / 2;
  }
  dragTargetTrans->set_localPosition(orgPos + Vector3(0, y, 0));
}

// A row is visible once its bottom passes below the clip's upper edge, and the last one is the
// first whose bottom passes below the lower edge.
Range TableViewDynamicHeightController::CalculateVisibleRowRange(float offset,
                                                                 bool isOverBottom) const {
  if (dataCount == 0) return {0, 0};
  const auto bottoms_begin = tops_.begin() + 1;
  const auto first_below = [&](double edge) {
    // The binary search needs sums that never decrease, so heights must not be negative. A bottom
    // exactly on the edge does not count as below it.
    return static_cast<int>(std::upper_bound(bottoms_begin, tops_.end(), edge) - bottoms_begin);
  };
  const float clip = ClipHeight(), centre = clipRange.y;
  // Edges are turned into depths within the content. At offset 60, with a clip of 60 centred on 0,
  // they are 30 and 90; bottoms of 30, 80 and 100 then give rows 1 and 2.
  int last = first_below(clip / 2 + offset - centre);
  if (last == dataCount) {
    // The lower edge has reached the content's end: a drag keeps the cells it has, while other
    // callers get the rows up to the last.
    if (isOverBottom) return lastRange;
    last = dataCount - 1;
  }
  // Past the content's end no bottom lies below the upper edge, and the limit still leaves the
  // last row in the range.
  const int first = std::min(first_below(offset - clip / 2 - centre), last);
  return {first, last - first + 1};
}

void TableViewDynamicHeightController::SetPreHightDataSources(int startIndex) {
  SetPreHightDataSources2(startIndex, true);
}

void TableViewDynamicHeightController::SetPreHightDataSources2(int startIndex, bool resetPos) {
  // Comes before BeginFill, because RemoveCell takes entries out of the table that cells_ref holds
  // at that moment.
  RecycleAll();
  if (resetPos) dragTargetTrans->set_localPosition(orgPos);
  if (dataCount == 0) return;
  BeginFill();
  if (resetPos) ReviseDragTargetPos(startIndex);
  ShowVisibleRows();
}

void TableViewDynamicHeightController::SetPreHightDataSourcesCommonType(int startIndex) {
  RecycleAll();
  dragTargetTrans->set_localPosition(orgPos);
  if (dataCount == 0) return;
  base::LogMessage("{0}, count: {1}, startIndex: {2}", "InitPreHightCells2", dataCount, startIndex);
  BeginFill();
  ReviseDragTargetPosCommon(startIndex);
  ShowVisibleRows();
}

void TableViewDynamicHeightController::BeginFill() {
  set_cell_func_ref = LuaRef::Global(controller->ScriptName).Get("SetCellData" + tableViewName);
  // Each fill starts a new table, so a script must read the field again rather than keep the old
  // one.
  cells_ref = LuaRef::NewTable();
  controller->Object_ref().Set("Cells" + tableViewName, cells_ref);
}

void TableViewDynamicHeightController::RecycleAll() {
  while (!cellList.empty()) RemoveCell(cellList.size() - 1);
  lastRange = {0, 0};
}

void TableViewDynamicHeightController::ShowVisibleRows() {
  first_made_ = -1;
  const Range visible = CalculateVisibleRowRange(Offset(), false);
  // Grows only as cells are really made, so without a template it stays empty.
  lastRange = {visible.from, 0};
  for (int row = visible.from; row < visible.from + visible.count; ++row) {
    if (!SetUpCell(row, false)) break;
    ++lastRange.count;
  }
  cachePos = dragTargetTrans->get_localPosition();
}

void TableViewDynamicHeightController::Update() {
  if (!initialised_) return;
  const Vector3 position = dragTargetTrans->get_localPosition();
  // Nothing is sought while the target is below its rest or within one unit above it.
  if (position == cachePos || position.y - orgPos.y <= kMovedEnough) return;
  Refresh(true);
}

void TableViewDynamicHeightController::Refresh(bool isOverBottom) {
  cachePos = dragTargetTrans->get_localPosition();
  const Range visible = CalculateVisibleRowRange(Offset(), isOverBottom);
  if (visible.from == lastRange.from && visible.count == lastRange.count) return;
  first_made_ = -1;
  // Removing first puts the leaving cells in the pool, from which the entering rows take them.
  RemoveLeaving(lastRange, visible);
  MakeEntering(lastRange, visible);
  lastRange = visible;
}

void TableViewDynamicHeightController::RemoveLeaving(Range from, Range to) {
  if (to.from > from.from) {
    // From {3, 5} to {5, 5} the cells of rows 3 and 4 go. The limit of from.count covers a jump
    // that leaves no row in common.
    for (int i = 0; i < std::min(to.from - from.from, from.count) && !cellList.empty(); ++i) {
      RemoveCell(0);
    }
  } else {
    const int last = from.from + from.count - 1, new_last = to.from + to.count - 1;
    for (int i = 0; i < std::min(last - new_last, from.count) && !cellList.empty(); ++i) {
      RemoveCell(cellList.size() - 1);
    }
  }
}

void TableViewDynamicHeightController::MakeEntering(Range from, Range to) {
  const int old_end = from.from + from.count, new_end = to.from + to.count;
  int made = 0;
  if (old_end < new_end) {
    // From {3, 5} to {5, 5} this makes rows 8 and 9; after a jump to {20, 4} it starts at 20 and
    // skips the rows between.
    for (int row = std::max(old_end, to.from); row < new_end && made < to.count; ++row, ++made) {
      SetUpCell(row, false);
    }
  } else {
    // Runs upwards because each cell is inserted at the front: from {5, 5} to {3, 4}, row 4 and
    // then row 3, which leaves cellList in row order.
    for (int row = std::min(new_end, from.from) - 1; row >= to.from && made < to.count;
         --row, ++made) {
      SetUpCell(row, true);
    }
  }
}

void TableViewDynamicHeightController::AddDataSource(float cellHeight) {
  if (dataCount == 0) BeginFill();
  // A running spring would carry the target away from the end that is set next.
  if (const auto spring = dragTarget->GetComponent<SpringPosition>()) spring->set_enabled(false);
  ReviseDragTargetPos(dataCount);
  if (IsRoll()) {
    // The target now stands exactly at the end, where passing true would return lastRange and
    // leave the last rows without cells.
    Refresh(false);
    InitDragCells();
  }

  first_made_ = -1;
  rowHeights.push_back(cellHeight);
  tops_.push_back(tops_.back() + cellHeight);
  // The row is not yet counted in dataCount while the script fills its cell. Without a template
  // the height is taken back, so that heights and count still agree.
  if (!SetUpCell(dataCount, false)) {
    rowHeights.pop_back();
    tops_.pop_back();
    return;
  }
  ++dataCount;
  // Adding the new height gives the offset that the target will have at the new end, before it is
  // moved there.
  const Range visible = CalculateVisibleRowRange(Offset() + cellHeight, false);
  Range shown = {lastRange.from, lastRange.count + 1};
  if (IsRoll()) {
    ReviseDragTargetPos(dataCount);
    RemoveLeaving(shown, visible);
    shown = visible;
  }
  // Counted from the cells themselves, so that the range cannot claim a row without one.
  lastRange = {shown.from, static_cast<int>(cellList.size())};
  cachePos = dragTargetTrans->get_localPosition();
}

void TableViewDynamicHeightController::RemoveData(int row) {
  if (dataCount == 0 || row < lastRange.from || row >= lastRange.from + lastRange.count) return;
  --dataCount;
  rowHeights.erase(rowHeights.begin() + row);
  // Sums up to the top of the removed row still hold, and only the later ones are built again:
  // removing row 1 of 30, 50 and 20 keeps {0, 30} and appends 50.
  tops_.resize(row + 1);
  for (int i = row; i < dataCount; ++i) tops_.push_back(tops_.back() + rowHeights[i]);

  const Range visible = CalculateVisibleRowRange(Offset(), false);
  const float clip = ClipHeight();
  const float above = std::max(TotalHeight(row + 1) - TotalHeight(visible.from + 1), 0.0f);
  float refilled = 0;
  for (int k = row; k < visible.from + visible.count && k < dataCount && refilled <= clip - above;
       ++k) {
    // Later rows have moved up by one, so each cell is refilled in place with the row that now has
    // its number; lastRange still tells which cell that is.
    const int index = k - lastRange.from;
    if (index < 0 || index >= static_cast<int>(cellList.size())) break;
    CallLua(index, k);
    // The cell at index 0 can only be reached when its own row was removed, and the top of that
    // row has not changed.
    if (k > 0 && index > 0) {
      cellList[index]->transform().set_localPosition({0, -TotalHeight(k), 0});
    }
    refilled += rowHeights[k];
  }
  RemoveLeaving(lastRange, visible);
  first_made_ = -1;
  // The cells left hold consecutive rows from visible.from, so this is the first row without one.
  int next = visible.from + static_cast<int>(cellList.size());
  for (; clip - above > refilled && next < dataCount; ++next) {
    if (!SetUpCell(next, false)) break;
    refilled += rowHeights[next];
  }
  lastRange = {visible.from, static_cast<int>(cellList.size())};
}

int TableViewDynamicHeightController::GetCellIndex(int row) const {
  // Must be built exactly as SetUpCell names the cell, or no row is found.
  const std::string name = cellPreName + "Cell" + std::to_string(row);
  for (std::size_t i = 0; i < cellList.size(); ++i) {
    if (cellList[i]->get_name() == name) return static_cast<int>(i);
  }
  return 0;
}

bool TableViewDynamicHeightController::SetUpCell(int row, bool insertFirst) {
  if (!cellPrefab) {
    QVDebug::LogWarning("cellPrefab is Null!!");
    return false;
  }
  const float y = -TotalHeight(row);
  Handle<GameObject> cell;
  if (!cellPool.empty()) {
    cell = cellPool.back();
    cellPool.pop_back();
  } else {
    cell = VEXATools::AddChildNotLoseAnything(get_gameObject(), cellPrefab, cellPrefab->get_name());
  }
  cell->SetActive(true);
  cell->transform().set_localPosition({0, y, 0});
  cell->set_name(cellPreName + "Cell" + std::to_string(row));
  if (isNeedPlayComeInTween) ComeIn(cell, row, y);

  const LuaRef& table = LuaInstance::instance().table_table_ref;
  const LuaRef& cell_table = cell->GetComponent<LuaBehaviour>()->Object_ref();
  if (insertFirst) {
    table.CallStatic("insert", cells_ref, 1, cell_table);
    cellList.insert(cellList.begin(), cell);
    // Called after both lists have the cell, so the script finds it in its table. The index passed
    // counts from 0, while the table's positions count from 1.
    CallLua(0, row);
  } else {
    table.CallStatic("insert", cells_ref, cell_table);
    cellList.push_back(cell);
    CallLua(static_cast<int>(cellList.size()) - 1, row);
  }
  return true;
}

void TableViewDynamicHeightController::ComeIn(Handle<GameObject> cell, int row, float y) {
  if (first_made_ < 0) first_made_ = row;
  // The first cell gets −1, the next 0, then 1, whichever way the rows are made. The fades wait
  // 0.075, 0.125 and 0.175 seconds, and the slides 0, 0 and 0.05, since a negative delay is raised
  // to 0.
  const float order = static_cast<float>(std::abs(row - first_made_)) - 1;
  const Handle<TweenColorAlpha> fade = cell->GetOrAddComponent<TweenColorAlpha>();
  fade->isIncludeChild = true;
  fade->from = 0;
  fade->to = 1;
  fade->duration = kComeInSeconds;
  fade->delayTime = kFadeDelay + order * kStagger;
  fade->InitAlpha();
  fade->Reset();
  fade->Play(true);
  // Replaces the resting position that SetUpCell has just set; the slide brings the cell back to x
  // = 0.
  cell->transform().set_localPosition({kComeInFromX, y, 0});
  TweenPosition::Begin(cell, kComeInSeconds, {0, y, 0}, std::max(order * kStagger, 0.0f));
}

void TableViewDynamicHeightController::RemoveCell(std::size_t index) {
  const Handle<GameObject> cell = cellList[index];
  cell->transform().set_localPosition({});
  cell->SetActive(false);
  cellPool.push_back(cell);
  cellList.erase(cellList.begin() + static_cast<std::ptrdiff_t>(index));
  // Lua counts from 1, and its remove closes the gap as erase does, so both lists stay in the same
  // order.
  LuaInstance::instance().table_table_ref.CallStatic("remove", cells_ref,
                                                     static_cast<int>(index) + 1);
}

void TableViewDynamicHeightController::CallLua(int cellIndex, int row) {
  set_cell_func_ref.Call(controller->Object_ref(), cellIndex, row);
}

void TableViewDynamicHeightController::InitDragCells() {
  for (const Handle<GameObject>& cell : cellList) {
    Handle<UIDragObject> drag = cell->GetComponent<UIDragObject>();
    // A cell keeps its drag component in the pool, so only a cell without one is set up. Only
    // cells in the list now are reached.
    if (!drag) {
      drag = cell->AddComponent<UIDragObject>();
      drag->backTop = true;
      drag->restrictWithinPanel = true;
      drag->momentumAmount = static_cast<float>(momentumAmount);
    }
    drag->target = dragTargetTrans;
  }
}

}  // namespace client
