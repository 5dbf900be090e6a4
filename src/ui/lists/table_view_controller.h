#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/scene/script_component.h"
#include "script-host/vm/lua_ref.h"

namespace client {

class LuaBehaviour;
class SpringPosition;
class UIDragObject;
class UILineFlowLayout;
class UIPanel;

/// The interface's virtual list: any number of rows, shown by as many cells as fit in the clip of
/// a soft-clipped panel and one more. A cell that scrolls out on one side moves to the other and
/// shows the next row.
///
/// The cells are copies of one template, each with a script behaviour, stacked by the flow layout
/// on the view's own object. The controller's script class fills a cell in
/// `SetCellData<Name>(self, row)`, the row from 0, and finds the cells' script tables in the field
/// `Cells<Name>` of its object table, slot k showing rows k, k + n, k + 2n... of n cells (<Name>
/// being `TableViewName`). The view follows its drag target, which drags or scripts move, every
/// frame; cell k + b shows row b when b rows have scrolled out at the start.
///
/// Options: snapping to whole cells that shrink away from the middle (`SkinEffect`), cells on an
/// arc, arrow buttons that show while there is more to see, and a come-in animation of the cells.
/// A cell extent of 0 shows the first cell only, and never scrolls.
class TableViewController : public OrvanEngine::ScriptComponent {
 public:
  enum class Direction { Vertical, Horizental };
  enum class MoveType { Free, CellStep };

  Direction TableDirection = Direction::Vertical;
  MoveType CellMoveType = MoveType::Free;  ///< Kept for templates.
  Handle<OrvanEngine::GameObject> CellPrefab;
  Handle<UIPanel> ClipPanel;
  Handle<OrvanEngine::GameObject> DragTarget;  ///< Its own object, where none is set.
  Handle<LuaBehaviour> Controller;
  Handle<OrvanEngine::GameObject> SrollBtn;
  int m_CellScpace = 5;  ///< The gap between cells.
  std::string TableViewName;
  std::string CellPreName;  ///< Cells are named this, "Cell" and their slot.
  bool AlwaysCanDrag = false;
  float DragSpeed = 1;
  Handle<OrvanEngine::GameObject> PreBtn;
  Handle<OrvanEngine::GameObject> NextBtn;
  bool IsArc = false;
  OrvanEngine::Vector2 CircleCenter;  ///< World units.
  float Radius = 1;
  bool SkinEffect = false;
  float SkinMinScale = 0.5f;
  int MAXCOUNT = 16;  ///< Frames of a snap.
  bool isNeedInitDefault = true;
  bool isCellHeighChange = false;
  bool isNeedPlayComeInTween = true;
  bool allTimesShowTween = true;  ///< Else only after SetShouldShowTween(true).
  int mMomentumAmount = 25;       ///< Kept for templates.

  SK_TRANSIENT Handle<OrvanEngine::Transform> mDragTargetTrans;
  SK_TRANSIENT OrvanEngine::Vector4 mClipRange;  ///< Centre x, centre y, width, height.
  SK_TRANSIENT OrvanEngine::Vector3 mOrgPos;     ///< Where the drag target rests.
  SK_TRANSIENT OrvanEngine::Vector3 mCachePos;
  SK_TRANSIENT OrvanEngine::Vector3 curPos;
  SK_TRANSIENT float mCellHeight = -1;  ///< A cell's extent along the list, and the gap.
  SK_TRANSIENT float mClipRangeHeight = 0;
  SK_TRANSIENT int mDataCount = 0;
  SK_TRANSIENT int mVisualCellCount = 0;
  SK_TRANSIENT int moveBottomCount = 0;  ///< The row that the first cell shows.
  SK_TRANSIENT bool mBtnVisible = false;
  SK_TRANSIENT std::vector<Handle<OrvanEngine::GameObject>> mCellList;
  SK_TRANSIENT std::vector<Handle<UIDragObject>> mCellDragList;  ///< Snapping mode's drags.
  SK_TRANSIENT Handle<UILineFlowLayout> LineFlowLayout;
  SK_TRANSIENT float mSpace = 0;
  SK_TRANSIENT int mTimes = 0;
  SK_TRANSIENT int mCount = 0;
  SK_TRANSIENT int mClickToIndex = -1;
  SK_TRANSIENT float mDistance = 0;
  SK_TRANSIENT bool mDragged = false;
  SK_TRANSIENT bool mCalculate = false;
  SK_TRANSIENT bool mClick = false;
  SK_TRANSIENT bool shouldShowTween = false;

  void Init();
  /// Shows that many rows from the first; `isStatic` gives each row a cell of its own.
  void SetDataSources(int count, bool isStatic);
  /// Changes the number of rows, keeping the scroll position where it can.
  void ChangeDataSources(int count);
  /// A row more, or one less, at the index; the rows shown from there on are filled again.
  void AddData(int index);
  void RemoveData(int index);
  void RefreshVisiableCell();
  int get_CellCount() const { return mVisualCellCount; }
  /// Measured from the template on the first read.
  int get_MaxVisualCellCount();
  void set_MaxVisualCellCount(int count) { mMaxVisualCellCount = count; }
  void MoveDragObjToStart();
  void MoveDragObjToEnd();
  OrvanEngine::Vector3 GetStartLocalPos() const;
  OrvanEngine::Vector3 GetEndLocalPos() const;
  /// Rows from 1: puts the drag target so that the row comes first.
  void MoveDragObjToTagetCount(int count);
  void MoveVisibleDragObjToTargetCount(int count);
  void SpringDragObjToTagetCount(int count);
  OrvanEngine::Vector3 SpringDragObjToTagetCountPos(int count);
  void SpringDragObjToTagetCountStatic(int slot);
  void SetDragObjToCurPos();
  void MoveDragObjToCurPos();
  float PanelCenterY() const;
  float PanelWidth() const;
  float PanelHeight() const;
  /// Stops every drag under the clip panel, and a spring on its own object.
  void StopScroll();
  /// Snapping mode: jumps, or snaps over MAXCOUNT frames, to a cell.
  void ClickResetPosition(int index, bool resetNow, bool isDragEndClick);
  void SetShouldShowTween(bool flag) { shouldShowTween = flag; }
  Handle<SpringPosition> GetMySpringPosition();
  /// Passes on what a drag item reports at its release to `OnDragMsgItemEvent` of the script.
  void OnDragMsgItemEvent(int kind, int same, int from, int to);
  void ClearLuaRef();

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override { ClearLuaRef(); }

 private:
  SK_HANDLER void MoveEnd();

  bool Vertical() const { return TableDirection == Direction::Vertical; }
  float ClipExtent() const { return Vertical() ? mClipRange.w : mClipRange.z; }
  float MeasureExtent(OrvanEngine::Transform& cell, bool includeInActive) const;
  bool AllRowsHaveCells() const { return mVisualCellCount >= mDataCount; }
  bool AtEnd() const { return mVisualCellCount + moveBottomCount == mDataCount; }
  void ResetCells();
  Handle<OrvanEngine::GameObject> SetUpCell(int slot);
  void PrepareSnappingCells();
  /// Lets a finger on any cell drag the list, and the scroll-bar handle the other way.
  void PrepareDragCells();
  /// Cells of their own heights drag once they fill the clip.
  void WatchCellHeights();
  OrvanEngine::Vector3 DragScale() const;
  void CallLua(int row);
  void RefreshRows(int from, int to);
  void Refresh();
  void Snap();
  void InsertBottom(int offset);
  /// Moves a slot before the first shown cell, for the row before it.
  void BringSlotToFront(int slot);
  void SetButtons(int offset);
  void PlaceOnArc();
  void MoveTo(OrvanEngine::Vector3 position);
  void TweenTo(OrvanEngine::Vector3 position);
  void SpringTo(OrvanEngine::Vector3 position);
  OrvanEngine::Routine PlayComeIn(Handle<OrvanEngine::GameObject> cell, float y, int cellNum);

  int mMaxVisualCellCount = -1;
  std::vector<Handle<OrvanEngine::GameObject>> mCellRecyclePool;
  Handle<SpringPosition> sprPos;
  LuaRef cells_ref;
  LuaRef set_cell_func_ref;
  bool initialised_ = false;
  bool cellsDraggable_ = false;
};

}  // namespace client
