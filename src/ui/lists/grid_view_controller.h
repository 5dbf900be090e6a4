#pragma once

#include <vector>

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class LuaBehaviour;

/// A strip of equal cells that the player pages through one cell at a time, with previous and
/// next buttons. It shows `ShowGridCount` cells and keeps one more; as the strip passes a page,
/// the cell that left on one side moves to the other and shows the next row.
///
/// Each cell carries a script behaviour, whose class fills it: `SetCellData(cellTable,
/// controllerTable, row)`, the row from 0. A page is a cell's width and half the gap (its height
/// and half the gap, upright); a strip whose step is 0 does not page.
///
/// An upright strip keeps its cells where it made them, and only follows the page and buttons.
class GridViewController : public OrvanEngine::ScriptComponent {
 public:
  enum class DragDirection { Horizontal, Vertical };

  Handle<OrvanEngine::GameObject> m_CellPrefab;
  Handle<OrvanEngine::GameObject> m_PreBtn;
  Handle<OrvanEngine::GameObject> m_NextBtn;
  int ShowGridCount = 3;
  int m_Width = 0;
  int m_Height = 0;
  int m_StartPosX = 0;
  int m_StartPosY = 0;
  int m_Space = 5;
  DragDirection m_Direction = DragDirection::Horizontal;
  Handle<LuaBehaviour> Controller;

  SK_TRANSIENT int dataCount = 0;
  SK_TRANSIENT int m_Item_count = 0;
  SK_TRANSIENT std::vector<Handle<OrvanEngine::GameObject>> m_GoCacheList;
  SK_TRANSIENT std::vector<Handle<OrvanEngine::GameObject>> m_BaseList;
  SK_TRANSIENT int m_CurrCellCount = 0;
  SK_TRANSIENT int m_CurrtGridIndex = 0;  ///< The first row shown.
  SK_TRANSIENT float m_GridSize = 0;
  SK_TRANSIENT float m_GridHeightSize = 0;
  SK_TRANSIENT OrvanEngine::Vector3 m_LeftRange;
  SK_TRANSIENT OrvanEngine::Vector3 m_RightRange;
  SK_TRANSIENT OrvanEngine::Vector3 m_TopRange;
  SK_TRANSIENT OrvanEngine::Vector3 m_BottomRange;
  SK_TRANSIENT OrvanEngine::Vector3 m_CachePos;

  /// Makes the cells for that many rows, at page 0.
  void SetDataSource(int rows);
  /// Takes a new number of rows and fills the cells again from the current page; rebuilds when
  /// the rows need another number of cells.
  void RefreshDataSources(int rows);
  /// Springs the strip to a page.
  void MoveToGrid(int page);
  void OnNextBtn();
  void OnPreBtn();
  void OnPressCell();
  /// Springs to the next page after a fling of 200 to 1000 units a second onwards, else back.
  void OnUnPressCell(float speed);
  /// The strip's position at a page, within the pages there are.
  OrvanEngine::Vector3 GetGirdPos(int page) const;

 protected:
  void LateUpdate() override;

 private:
  bool Horizontal() const { return m_Direction == DragDirection::Horizontal; }
  bool Pages() const { return dataCount > ShowGridCount; }
  int CellsFor(int rows) const { return rows > ShowGridCount ? ShowGridCount + 1 : rows; }
  float Step() const { return Horizontal() ? m_GridSize : m_GridHeightSize; }
  void SetButtons();
  void SetRanges();
  void ClampStrip();
  void TurnTo(int page);
  void ReplaceMovingOn(int moved, int page);
  void ReplaceMovingBack(int moved, int page);
  void Place(int cell, float x, float y, int row);
  void Fill(int cell, int row);
};

}  // namespace client
