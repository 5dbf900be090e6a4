#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/scene/script_component.h"
#include "script-host/vm/lua_ref.h"
#include "ui/common/range.h"

namespace client {

class LuaBehaviour;
class UIPanel;

/// A vertical list whose rows have heights of their own, such as chat lines. Cells exist only for
/// the rows that meet the clip window; a cell that leaves it goes to a pool for the next row.
///
/// The script first gives every row's height (`SetDataSourceHight`), then shows the rows from a
/// start row (`SetPreHightDataSources`), or appends rows one at a time with the list kept at its
/// end (`AddDataSource`). Row i sits at y = −(the heights of the rows before it) below the drag
/// target's origin, and the drag target is watched every frame.
///
/// The controller's script class fills a cell in `SetCellData<Name>(self, cellIndex, row)`, both
/// from 0, and finds the cells' script tables, in the order of `cellList`, in the field
/// `Cells<Name>` of its object table (<Name> being `tableViewName`).
///
/// Heights are kept with their running sums, so that placing and finding rows costs the same for
/// ten thousand rows as for a hundred.
class TableViewDynamicHeightController : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::GameObject> cellPrefab;  ///< Each cell carries a script behaviour.
  Handle<UIPanel> clipPanel;                   ///< Soft-clipped, or the view stays still.
  Handle<OrvanEngine::GameObject> dragTarget;  ///< Its own object, where none is set.
  Handle<LuaBehaviour> controller;
  std::string tableViewName;
  std::string cellPreName;  ///< Cells are named this, "Cell" and their row.
  int momentumAmount = 25;
  int cellSpace = 10;                 ///< Kept for templates; rows touch.
  bool isNeedPlayComeInTween = true;  ///< Every cell that is made fades and slides in.

  SK_TRANSIENT Handle<OrvanEngine::Transform> dragTargetTrans;
  SK_TRANSIENT OrvanEngine::Vector4 clipRange;  ///< Centre x, centre y, width, height.
  SK_TRANSIENT OrvanEngine::Vector3 orgPos;
  SK_TRANSIENT OrvanEngine::Vector3 cachePos;
  SK_TRANSIENT std::vector<float> rowHeights;
  SK_TRANSIENT int dataCount = 0;
  SK_TRANSIENT Range lastRange;  ///< The rows that have cells.
  SK_TRANSIENT std::vector<Handle<OrvanEngine::GameObject>> cellList;  ///< In row order.

  void Init();
  /// Appends a row's height.
  void SetDataSourceHight(float height);
  /// Shows the rows from that one, at the top of the clip.
  void SetPreHightDataSources(int startIndex);
  /// The same, moving the list only when `resetPos` is true.
  void SetPreHightDataSources2(int startIndex, bool resetPos);
  /// The same, placed as ReviseDragTargetPosCommon says.
  void SetPreHightDataSourcesCommonType(int startIndex);
  /// Appends a row at the bottom, keeping the list at its end.
  void AddDataSource(float cellHeight);
  /// Removes a row that has a cell; any other is left alone.
  void RemoveData(int row);
  /// Where in `cellList` the cell of that row is; 0 where none is.
  int GetCellIndex(int row) const;
  /// Whether the rows are higher than the clip.
  bool IsRoll() const;
  /// The height of rows 0 to end − 1; of rows 0 to end − 2; of rows end − 1 to the last.
  float TotalHeight(int end) const;
  float TotalHeight2(int end) const;
  float TotalLastHeight(int end) const;
  /// Moves the drag target so that the rows before `num` end at the clip's lower edge.
  void ReviseDragTargetPos(int num);
  /// Moves the drag target so that row num − 1 is at the top of the clip, or the content's end
  /// at its bottom where the rest would not fill it, or the content to the top where all of it
  /// fits.
  void ReviseDragTargetPosCommon(int num);
  /// The rows that meet the clip at that offset of the drag target from its rest.
  Range CalculateVisibleRowRange(float offset, bool isOverBottom) const;
  /// Lets a finger on any cell drag the list, which keeps to the clip and, where it is short,
  /// to the clip's top.
  void InitDragCells();

 protected:
  void Awake() override { Init(); }
  void Update() override;
  void OnDestroy() override;

 private:
  float ClipHeight() const { return clipRange.w; }
  float Offset() const;
  void BeginFill();
  void RecycleAll();
  void ShowVisibleRows();
  void Refresh(bool isOverBottom);
  void RemoveLeaving(Range from, Range to);
  void MakeEntering(Range from, Range to);
  /// Makes the cell of a row, at the top or the bottom; false without a template.
  bool SetUpCell(int row, bool insertFirst);
  void RemoveCell(std::size_t index);
  void ComeIn(Handle<OrvanEngine::GameObject> cell, int row, float y);
  void CallLua(int cellIndex, int row);

  std::vector<Handle<OrvanEngine::GameObject>> cellPool;  // Taken from the back, which is warm.
  std::vector<double> tops_ = {0};  // tops_[i]: the heights of rows 0 to i − 1.
  int first_made_ = -1;             // The first row made by the current call, for the come-in.
  bool initialised_ = false;
  LuaRef set_cell_func_ref;
  LuaRef cells_ref;
};

}  // namespace client
