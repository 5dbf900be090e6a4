/*
 * Shows a long list through a few cells that are used again as it scrolls. Init has to run first,
 * as it finds the drag target and the origin that offsets are measured from. SetDataSources then
 * pools the old cells, makes as many as the clip range needs and has the script fill them. From
 * then on Update compares the drag target's position with the last one seen; Refresh turns the
 * distance into a row offset and InsertBottom moves cells from one end to the other. With
 * SkinEffect, Snap also settles the list on a row.
 */
#include "ui/lists/table_view_controller.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/render/screen.h"
#include "resources/log/qv_debug.h"
#include "resources/settings/game_settings.h"
#include "script-host/behaviours/lua_behaviour.h"
#include "script-host/vm/lua_instance.h"
#include "ui/common/vexa_math.h"
#include "ui/common/vexa_tools.h"
#include "ui/layout/ui_line_flow_layout.h"
#include "ui/lists/skin_cell_controller.h"
#include "ui/motion/springs.h"
#include "ui/paging/ui_drag_item.h"
#include "ui/paging/ui_drag_object.h"
#include "ui/panels/ui_panel.h"
#include "ui/tweens/color_tweens.h"
#include "ui/tweens/transform_tweens.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kDesignAspect = 1.7777778f;
constexpr int kColumn = 1, kRow = 0;  // Flow layout styles.
constexpr int kCellsWhileTheFirstIsMade = 2;
constexpr float kSnappingMomentum = 2;
constexpr float kComeInFromX = 720, kComeInToX = 50;
constexpr float kComeInSeconds = 0.15f, kComeInStagger = 0.05f;
// The wait outlasts the hiding fade, so a cell is invisible before it is moved to where it comes
// in.
constexpr float kHideSeconds = 0.001f, kHiddenWait = 0.0011f;

}  // namespace

void TableViewController::Awake() {
  if (isNeedInitDefault) Init();
}

void TableViewController::Init() {
  if (!DragTarget) DragTarget = get_gameObject();
  mDragTargetTrans = DragTarget->get_transform();
  // Without a soft-clipping panel the list stays uninitialised and Update does nothing.
  if (!ClipPanel || ClipPanel->get_clipping() != UIDrawCall::Clipping::SoftClip) return;
  mClipRange = ClipPanel->get_clipRange();
  mOrgPos = mDragTargetTrans->get_localPosition();
  if (Vertical()) {
    // Raises the origin to the clip range's top edge, less the softness: a height of 600 centred
    // on 0 with a softness of 10 adds 290. The target itself moves there in ResetCells.
    mOrgPos.y += mClipRange.w / 2 + mClipRange.y - ClipPanel->get_clipSoftness().y;
  }
  mCachePos = mDragTargetTrans->get_localPosition();
  // The arc is laid out for 16:9; a 4:3 screen gives 0.75 and draws the circle in by a quarter.
  const float d = (static_cast<float>(Screen::get_width()) / Screen::get_height()) / kDesignAspect;
  CircleCenter.x *= d;
  Radius *= d;
  initialised_ = true;
}

float TableViewController::MeasureExtent(Transform& cell, bool includeInActive) const {
  const Bounds bounds = VEXAMath::CalculateRelativeWidgetBounds(cell, cell, includeInActive, true);
  const float size = Vertical() ? bounds.get_size().y : bounds.get_size().x;
  return size + (LineFlowLayout ? LineFlowLayout->space : static_cast<float>(m_CellScpace));
}

// Measured once and kept; a negative count means not yet measured. A clip extent of 500 and cells
// of 120 give 5, and one more covers a row cut off at both ends. An extent of 0 gives 1 instead of
// a division by zero.
int TableViewController::get_MaxVisualCellCount() {
  if (mMaxVisualCellCount < 0 && CellPrefab) {
    const float extent = MeasureExtent(*CellPrefab->get_transform(), true);
    mMaxVisualCellCount = extent > 0 ? base::Truncate(std::ceil(ClipExtent() / extent)) + 1 : 1;
  }
  return mMaxVisualCellCount;
}

// Old cells are switched off and pooled, not destroyed. mCellHeight is left alone, so later fills
// go by the first measurement.
void TableViewController::ResetCells() {
  moveBottomCount = 0;
  for (const Handle<GameObject>& cell : mCellList) {
    cell->SetActive(false);
    mCellRecyclePool.push_back(cell);
  }
  mCellList.clear();
  mCellDragList.clear();
  cellsDraggable_ = false;
  LineFlowLayout = get_gameObject()->GetOrAddComponent<UILineFlowLayout>();
  LineFlowLayout->set_Style(Vertical() ? kColumn : kRow);
  LineFlowLayout->set_childrens({});
  LineFlowLayout->space = static_cast<float>(m_CellScpace);
  mVisualCellCount = 0;
  mDragTargetTrans->set_localPosition(mOrgPos);
  mDataCount = 0;
  // Matching the cached position to the one just set keeps Update from taking the reset for a
  // scroll.
  mCachePos = mOrgPos;
}

void TableViewController::SetDataSources(int count, bool isStatic) {
  // Come-in routines still running hold cells that are about to be pooled, so they stop first.
  StopAllCoroutines();
  StopScroll();
  ResetCells();
  mDataCount = count;
  const LuaRef& screen = Controller->Object_ref();
  if (count < 1) {
    cells_ref = LuaRef::NewTable();
    screen.Set("Cells" + TableViewName, cells_ref);
  } else {
    // SetUpCell calls this function, so it has to be found before the first cell is made.
    set_cell_func_ref = LuaRef::Global(Controller->ScriptName).Get("SetCellData" + TableViewName);
    // The real number depends on the first cell's size, so the script gets a provisional one until
    // that is measured.
    screen.Set("CellsCount" + TableViewName, kCellsWhileTheFirstIsMade);
    cells_ref = LuaRef::NewTable();
    screen.Set("Cells" + TableViewName, cells_ref);
    const Handle<GameObject> first = SetUpCell(0);
    if (!first) return;
    // Measured after the script has filled the cell, so its content counts.
    if (mCellHeight <= 0) mCellHeight = MeasureExtent(*first->get_transform(), false);
    mClipRangeHeight = ClipExtent();

    int cells = mCellHeight > 0 ? base::Truncate(std::ceil(mClipRangeHeight / mCellHeight)) + 1 : 1;
    mBtnVisible = true;
    // Few rows, or a static list, get a cell for each row. With a clip of 500 and cells of 120, 4
    // rows take 480 and need no scrolling, while 5 take 600 and still do.
    if (count < cells || isStatic) {
      mBtnVisible = !(count < cells && mClipRangeHeight >= mCellHeight * count);
      cells = count;
    }
    mVisualCellCount = std::min(cells, count);
    screen.Set("CellsCount" + TableViewName, mVisualCellCount);
    for (int slot = 1; slot < mVisualCellCount; ++slot) SetUpCell(slot);

    if (AlwaysCanDrag || mBtnVisible) {
      if (SkinEffect) {
        PrepareSnappingCells();
        // The snapping distance between rows is read from the second cell, as the first lies at 0;
        // a single cell gives 0, which Snap treats as no distance.
        mSpace =
            mCellList.size() < 2 ? 0 : std::abs(mCellList[1]->transform().get_localPosition().y);
      } else {
        PrepareDragCells();
        SetButtons(0);
      }
    } else if (PreBtn && NextBtn) {
      VEXATools::SetActiveSelf(PreBtn, false);
      VEXATools::SetActiveSelf(NextBtn, false);
    }
    LineFlowLayout->RefreshNow();

    // This follows RefreshNow because each routine is given the y that the layout has settled on.
    // Unless allTimesShowTween is set, it plays once.
    const bool allowed = GameSettings::Instance().GetScrollViewTweenOpen();
    if (isNeedPlayComeInTween && allowed && (allTimesShowTween || shouldShowTween)) {
      shouldShowTween = false;
      for (int i = 0; i < static_cast<int>(mCellList.size()) && get_isActiveAndEnabled(); ++i) {
        StartCoroutine(
            PlayComeIn(mCellList[i], mCellList[i]->transform().get_localPosition().y, i + 1));
      }
    }
  }
  if (IsArc) PlaceOnArc();
}

// While the list is being filled, slot and row are the same number. Returns null without a prefab,
// on which SetDataSources gives up.
Handle<GameObject> TableViewController::SetUpCell(int slot) {
  if (!CellPrefab) {
    QVDebug::LogWarning("CellPrefab is Null!!");
    return nullptr;
  }
  // The first cell is made before the height is known; a negative height counts as 0 and puts it
  // at the origin.
  const float extent = std::max(mCellHeight, 0.0f) * static_cast<float>(slot);
  const Vector3 place = Vertical() ? Vector3(0, -extent, 0) : Vector3(extent, 0, 0);
  Handle<GameObject> cell;
  if (!mCellRecyclePool.empty()) {
    cell = mCellRecyclePool.back();
    mCellRecyclePool.pop_back();
  } else {
    cell = VEXATools::AddChildNotLoseAnything(get_gameObject(), CellPrefab, CellPrefab->get_name());
  }
  cell->transform().set_localPosition(place);
  cell->set_name(CellPreName + "Cell" + std::to_string(slot));
  cell->SetActive(true);
  // The cell joins the script's table before CallLua, so that the script can find it there. Lua
  // appends from 1, so slot 0 becomes entry 1.
  LuaInstance::instance().table_table_ref.CallStatic(
      "insert", cells_ref, cell->GetComponent<LuaBehaviour>()->Object_ref());
  CallLua(slot);
  mCellList.push_back(cell);
  LineFlowLayout->AddChild(cell, false, SkinEffect);
  const Handle<TableViewController> self(this);
  for (const Handle<UIDragItem>& item : cell->GetComponentsInChildren<UIDragItem>(true)) {
    item->listIndex = slot;
    item->parentTableController = self;
  }
  return cell;
}

Vector3 TableViewController::DragScale() const {
  return Vertical() ? Vector3(0, DragSpeed, 0) : Vector3(DragSpeed, 0, 0);
}

void TableViewController::PrepareDragCells() {
  // This flag also ends the polling in WatchCellHeights until the next reset.
  cellsDraggable_ = true;
  const Handle<Transform> handle = SrollBtn ? SrollBtn->get_transform() : nullptr;
  for (const Handle<GameObject>& cell : mCellList) {
    bool has_handle_drag = false;
    for (const Handle<UIDragObject>& drag : cell->GetComponentsInChildren<UIDragObject>(true)) {
      // Cells are recycled: the handle's drag made at an earlier fill keeps its handle.
      if (handle && drag->target == handle) {
        has_handle_drag = true;
        continue;
      }
      drag->target = mDragTargetTrans;
      drag->scale = DragScale();
    }
    if (handle && !has_handle_drag) {
      const Handle<UIDragObject> drag = cell->AddComponent<UIDragObject>();
      drag->target = handle;
      // The handle runs against the list, down as the list goes up.
      drag->scale = {0, -DragSpeed, 0};
      drag->restrictWithinPanel = true;
    }
  }
}

// Gathers the drags that Snap polls for a held finger. Momentum is set just on those added here; a
// cell's existing drag keeps its own.
void TableViewController::PrepareSnappingCells() {
  for (const Handle<GameObject>& cell : mCellList) {
    Handle<UIDragObject> drag = cell->GetComponent<UIDragObject>();
    if (!drag) {
      drag = cell->AddComponent<UIDragObject>();
      drag->momentumAmount = kSnappingMomentum;
    }
    drag->target = mDragTargetTrans;
    drag->scale = DragScale();
    cell->GetOrAddComponent<SkinCellController>()->Scale = SkinMinScale;
    mCellDragList.push_back(drag);
  }
}

void TableViewController::CallLua(int row) {
  set_cell_func_ref.Call(Controller->Object_ref(), row);
}

// Leaves out rows that have no cell now: with 6 cells from row 10, asking for 8 to 12 refreshes 10
// to 12.
void TableViewController::RefreshRows(int from, int to) {
  for (int row = std::max(from, moveBottomCount); row <= to && row < mDataCount; ++row) {
    if (row < moveBottomCount + mVisualCellCount) CallLua(row);
  }
}

void TableViewController::RefreshVisiableCell() {
  RefreshRows(moveBottomCount, moveBottomCount + mVisualCellCount - 1);
}

void TableViewController::Update() {
  if (!initialised_) return;
  const Vector3 position = mDragTargetTrans->get_localPosition();
  // A pending click refreshes even while the list stands still.
  if (position != mCachePos || mClick) Refresh();
  if (SkinEffect) Snap();
}

void TableViewController::Refresh() {
  mCachePos = mDragTargetTrans->get_localPosition();
  if (mCellHeight <= 0) return;
  // Positive means scrolled onwards, which is up for an upright list and left for a level one.
  const float d = Vertical() ? mCachePos.y - mOrgPos.y : mOrgPos.x - mCachePos.x;
  // Counts rows passed completely: 250 over cells of 120 gives 2.
  const int offset = base::Truncate(std::abs(d) / mCellHeight);
  if (d >= 0 && !AllRowsHaveCells()) InsertBottom(offset);
  SetButtons(offset);
}

void TableViewController::Snap() {
  for (const Handle<UIDragObject>& drag : mCellDragList) {
    if (!drag || !drag->get_pressed()) continue;
    // The finger holds the list; the snap starts when it lets go.
    mDragged = mCalculate = true;
    mCount = MAXCOUNT;
    return;
  }
  if (mCalculate) {
    mCalculate = false;
    const float y = mDragTargetTrans->get_localPosition().y;
    // Picks the nearest row: at 260 with rows 100 apart, 2.6 plus a half truncates to 3. The last
    // cell is the limit.
    mTimes = mSpace == 0 || y <= 0
                 ? 0
                 : std::min(base::Truncate(y / mSpace + 0.5f), mVisualCellCount - 1);
    // A clicked row wins over the nearest one, and is used up here so that the next drag is free
    // again.
    if (mClickToIndex >= 0) mTimes = std::exchange(mClickToIndex, -1);
    LuaRef::Global(Controller->ScriptName)
        .CallStatic("DragEndClick", Controller->Object_ref(), mTimes);
  }
  if (!mClick && mCount <= 0) return;
  Vector3 at = mDragTargetTrans->get_localPosition();
  if (mCount == MAXCOUNT) {
    at.x = at.z = 0;
    // The way is split once, at the first step, into MAXCOUNT equal moves, one a frame.
    mDistance = (mSpace * static_cast<float>(mTimes) - at.y) / static_cast<float>(MAXCOUNT);
  }
  if (mCount >= 1) {
    at.y += mDistance;
    --mCount;
    mDragTargetTrans->set_localPosition(at);
  } else {
    // Reached after a click, once the steps are used up: sets the exact place, which removes
    // rounding left by the steps. A plain drag ends with its last step.
    mDragTargetTrans->set_localPosition({0, mSpace * static_cast<float>(mTimes), 0});
    mClick = false;
    mClickToIndex = -1;
  }
}

void TableViewController::ClickResetPosition(int index, bool resetNow, bool isDragEndClick) {
  if (!SkinEffect) return;
  if (resetNow) {
    mDragTargetTrans->set_localPosition({0, mSpace * static_cast<float>(index), 0});
    return;
  }
  // The release of the same tap makes Snap choose a row again; the remembered index keeps it on
  // the clicked one. A call that answers DragEndClick has no such release to come.
  if (!isDragEndClick) mClickToIndex = index;
  mTimes = index;
  mClick = true;
  mCount = MAXCOUNT;
}

void TableViewController::BringSlotToFront(int slot) {
  const std::vector<UILineFlowLayoutChild>& children = LineFlowLayout->get_childrens();
  // Copied before the deletion, since children refers to the layout's own list and a single cell
  // is both first and last.
  const Vector3 first = children.front().tran->get_localPosition();
  LineFlowLayout->DeleteChildAtIndex(static_cast<int>(children.size()) - 1);
  const Handle<Transform> moved = mCellList[slot]->get_transform();
  moved->set_localPosition(Vertical() ? first + Vector3(0, mCellHeight, 0)
                                      : first - Vector3(mCellHeight, 0, 0));
  LineFlowLayout->InsertChild(0, moved);
}

// Row r sits in slot r % n, and moveBottomCount is the first row that has a cell; both loops keep
// this true row by row, however far the list jumped.
void TableViewController::InsertBottom(int offset) {
  const int n = mVisualCellCount;
  while (offset < moveBottomCount) {
    // With 6 cells from row 8, going back to 7 takes slot 1, which held row 13, the last one.
    BringSlotToFront((moveBottomCount - 1) % n);
    CallLua(moveBottomCount - 1);
    --moveBottomCount;
  }
  // Row i leaves and its slot takes row i + n: with 6 cells, slot 0 goes from row 0 to 6. It stops
  // when the last row has a cell.
  for (int i = moveBottomCount; i < offset && i + n < mDataCount; ++i) {
    LineFlowLayout->DeleteChildAtIndex(0);
    const int children = static_cast<int>(LineFlowLayout->get_childrens().size());
    LineFlowLayout->AddChild(mCellList[i % n], false, false);
    if (i >= children - 2) LineFlowLayout->RefreshNow();
    CallLua(i + n);
    ++moveBottomCount;
  }
  LineFlowLayout->set_IsNeedRefresh(true);
}

void TableViewController::SetButtons(int offset) {
  if (!PreBtn || !NextBtn) return;
  bool previous, next;
  if (!AllRowsHaveCells()) {
    previous = moveBottomCount != 0;
    next = !(AtEnd() && moveBottomCount > 0);
  } else {
    // Nothing is recycled when the rows all have cells, so moveBottomCount tells nothing and the
    // offset decides.
    previous = offset != 0;
    next = offset == 0;
  }
  if (PreBtn->get_activeSelf() != previous) PreBtn->SetActive(previous);
  if (NextBtn->get_activeSelf() != next) NextBtn->SetActive(next);
}

void TableViewController::LateUpdate() {
  if (isCellHeighChange && !cellsDraggable_) WatchCellHeights();
  // Placed after the updates, so the arc goes by where scrolling has put the cells this frame.
  if (IsArc) PlaceOnArc();
}

// Lets the list be dragged once its cells have grown to fill the clip height: at 200 each with the
// gap, the third reaches a height of 500.
void TableViewController::WatchCellHeights() {
  float sum = 0;
  for (const Handle<GameObject>& cell : mCellList) {
    Transform& at = cell->transform();
    sum += VEXAMath::CalculateRelativeWidgetBounds(at, at, false, true).get_size().y +
           static_cast<float>(m_CellScpace);
    if (sum >= mClipRange.w) return PrepareDragCells();
  }
}

void TableViewController::PlaceOnArc() {
  for (const Handle<GameObject>& cell : mCellList) {
    Transform& transform = cell->transform();
    Vector3 at = transform.get_position();
    const float dy = at.y - CircleCenter.y;
    const float room = Radius * Radius - dy * dy;
    // A cell above or below the circle has no point on it and keeps its x. With a radius of 5 and
    // a dy of 3, the cell sits 4 right of the centre.
    if (room <= 0) continue;
    at.x = CircleCenter.x + std::sqrt(room);
    transform.set_position(at);
  }
}

void TableViewController::OnDragMsgItemEvent(int kind, int same, int from, int to) {
  if (!Controller) return;
  LuaRef::Global(Controller->ScriptName)
      .CallStatic("OnDragMsgItemEvent", Controller->Object_ref(), kind, same, from, to);
}

// Filling cells again needs a new SetDataSources with at least one row, which looks the function
// up.
void TableViewController::ClearLuaRef() {
  cells_ref.Reset();
  set_cell_func_ref.Reset();
}

void TableViewController::MoveEnd() { QVDebug::Log("Move End"); }

// Parks the cell far to the right and fades it out, then slides it in from nearby while it fades
// in. The y stays at the layout's value throughout.
Routine TableViewController::PlayComeIn(Handle<GameObject> cell, float y, int cellNum) {
  cell->transform().set_localPosition({kComeInFromX, y, 0});
  const Handle<TweenColorAlpha> fade = cell->GetOrAddComponent<TweenColorAlpha>();
  fade->isIncludeChild = true;
  fade->from = 1;
  fade->to = 0;
  fade->delayTime = 0;
  fade->duration = kHideSeconds;
  fade->Reset();
  fade->Play(true);
  co_await WaitForSeconds{kHiddenWait};

  // Cells start one after another: the third waits 0.1 seconds. Slide and fade share the delay and
  // duration, so they end together.
  const float delay = static_cast<float>(cellNum - 1) * kComeInStagger;
  cell->transform().set_localPosition({kComeInToX, y, 0});
  TweenPosition::Begin(cell, kComeInSeconds, {0, y, 0}, delay);
  fade->from = 0;
  fade->to = 1;
  fade->duration = kComeInSeconds;
  fade->delayTime = delay;
  fade->Reset();
  fade->Play(true);
  co_await WaitForNextFrame{};
}

}  // namespace client
