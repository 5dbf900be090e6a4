/*
 * Pages a strip of cells by moving the strip itself, through a drag or a spring, while LateUpdate
 * watches where it is. SetDataSource comes first, since it makes the cells and sets the step that
 * paging divides by. LateUpdate then clamps the strip, rounds its position to a page and has
 * TurnTo lay the cells out again around the one that wraps. Fill hands a cell and its row to the
 * script.
 */
#include "ui/lists/grid_view_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/number.h"
#include "resources/log/qv_debug.h"
#include "script-host/behaviours/lua_behaviour.h"
#include "ui/common/vexa_tools.h"
#include "ui/motion/springs.h"
#include "ui/paging/ui_drag_page.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kSpringStrength = 7;
constexpr float kSlowestFling = 200;  // Units a second; slower ones spring back.
constexpr float kFastestFling = 1000;

void SetActive(const Handle<GameObject>& button, bool active) {
  if (button && button->get_activeSelf() != active) button->SetActive(active);
}

}  // namespace

void GridViewController::SetDataSource(int rows) {
  m_BaseList.clear();
  for (const Handle<GameObject>& cell : m_GoCacheList) Destroy(cell);
  m_GoCacheList.clear();
  m_CurrtGridIndex = 0;
  get_transform()->set_localPosition({0, 0, get_transform()->get_localPosition().z});

  dataCount = m_Item_count = rows;
  // The gap is halved in whole numbers: a width of 100 and a space of 5 make a step of 102.
  m_GridSize = static_cast<float>(m_Width + m_Space / 2);
  if (!Horizontal()) m_GridHeightSize = static_cast<float>(m_Space / 2 + m_Height);
  // With 3 shown, 10 rows need 4 cells and 2 rows need 2.
  m_CurrCellCount = CellsFor(rows);
  for (int i = 0; i < m_CurrCellCount; ++i) {
    const Handle<GameObject> cell = VEXATools::AddChild(get_gameObject(), m_CellPrefab);
    cell->set_name("ItemCell");
    m_GoCacheList.push_back(cell);
    m_BaseList.push_back(cell);
    const float step = static_cast<float>(i);
    cell->transform().set_localPosition(
        Horizontal() ? Vector3(m_GridSize * step + m_StartPosX, m_StartPosY, 0)
                     : Vector3(m_StartPosX, m_StartPosY - m_GridHeightSize * step, 0));
    if (Pages()) {
      const Handle<UIDragPage> drag = cell->GetOrAddComponent<UIDragPage>();
      drag->m_Target = get_transform();
      drag->set_DragDirection(Horizontal() ? UIDragPage::DragDirection::Horizontal
                                           : UIDragPage::DragDirection::Vertical);
    }
    // A spring on the cell itself would pull it away from the place just given to it.
    if (const auto spring = cell->GetComponent<SpringPosition>()) spring->set_enabled(false);
    Fill(i, i);
  }
  SetButtons();
  SetRanges();
}

// The cells stay where they are, so this serves only while their number holds. If fewer rows leave
// the page past the end, the new ranges make the next LateUpdate clamp the strip and turn the
// page.
void GridViewController::RefreshDataSources(int rows) {
  if (CellsFor(rows) != m_CurrCellCount) return SetDataSource(rows);
  dataCount = m_Item_count = rows;
  SetRanges();
  std::vector<int> order(m_GoCacheList.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Wrapping breaks the link between list order and row order: after a turn from page 0 to 1, cell
  // 0 holds row 4. Position gives the true order; y is negated because upright cells run
  // downwards.
  const auto along = [&](int cell) {
    const Vector3 at = m_GoCacheList[cell]->transform().get_localPosition();
    return Horizontal() ? at.x : -at.y;
  };
  std::sort(order.begin(), order.end(), [&](int a, int b) { return along(a) < along(b); });
  for (std::size_t place = 0; place < order.size(); ++place) {
    const int row = m_CurrtGridIndex + static_cast<int>(place);
    if (row < dataCount) Fill(order[place], row);
  }
}

// With 10 rows and 3 shown the last page is 7, so page 12 gives the position of 7. Subtracting in
// 64 bits keeps the difference from overflowing. The other axis keeps the strip's own value.
Vector3 GridViewController::GetGirdPos(int page) const {
  const int last = static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{dataCount} - ShowGridCount, 0, std::numeric_limits<int>::max()));
  const float p = static_cast<float>(std::clamp(page, 0, last));
  const Vector3 own = get_transform()->get_localPosition();
  return Horizontal() ? Vector3(-m_GridSize * p, own.y, own.z)
                      : Vector3(own.x, m_GridHeightSize * p, own.z);
}

// The strip moves left as pages go on, so the right range is the lower x: with a step of 102, 10
// rows and 3 shown it is -714, and the left one is 0.
void GridViewController::SetRanges() {
  if (Horizontal()) {
    m_LeftRange = GetGirdPos(0);
    m_RightRange = GetGirdPos(base::Truncate(static_cast<double>(dataCount) - ShowGridCount));
  } else {
    m_BottomRange = GetGirdPos(0);
    m_TopRange = GetGirdPos(dataCount - ShowGridCount);
  }
}

void GridViewController::SetButtons() {
  SetActive(m_PreBtn, dataCount > 0 && m_CurrtGridIndex > 0);
  SetActive(m_NextBtn, dataCount > 0 && m_CurrtGridIndex < dataCount - ShowGridCount);
}

// The current page does not change here but in LateUpdate, once the strip has passed half a step.
// A second press of a button before that springs to the same page again.
void GridViewController::MoveToGrid(int page) {
  m_CachePos = GetGirdPos(page);
  const Handle<SpringPosition> spring =
      SpringPosition::Begin(*get_gameObject(), m_CachePos, kSpringStrength);
  spring->worldSpace = false;
  spring->ignoreTimeScale = true;
  spring->EventReceiver = get_gameObject();
}

void GridViewController::OnNextBtn() {
  if (dataCount > 0 && m_CurrtGridIndex < dataCount - ShowGridCount) {
    MoveToGrid(m_CurrtGridIndex + 1);
  }
}

void GridViewController::OnPreBtn() {
  if (dataCount > 0 && m_CurrtGridIndex > 0) MoveToGrid(m_CurrtGridIndex - 1);
}

void GridViewController::OnPressCell() { SetActive(m_PreBtn, m_CurrtGridIndex != 0); }

// Both speed limits are exclusive, and a negative speed does not turn the page. Going back means
// going to the current page, which LateUpdate may already have changed during the drag.
void GridViewController::OnUnPressCell(float speed) {
  if (!Pages()) return;
  const bool onwards =
      speed > 0 && std::abs(speed) > kSlowestFling && std::abs(speed) < kFastestFling;
  MoveToGrid(m_CurrtGridIndex + (onwards ? 1 : 0));
}

void GridViewController::LateUpdate() {
  if (dataCount == 0 || !Pages() || Step() == 0) return;
  // Clamping first keeps an overshoot from being read as a page beyond the ends.
  ClampStrip();
  const Vector3 at = get_transform()->get_localPosition();
  // With a step of 102, an x of -260 is 2.55 steps and gives page 3.
  const int page = static_cast<int>(std::nearbyint(std::abs(Horizontal() ? at.x : at.y) / Step()));
  if (page != m_CurrtGridIndex && page >= 0 && page <= dataCount - ShowGridCount) TurnTo(page);
}

void GridViewController::ClampStrip() {
  const Transform& strip = *get_transform();
  Vector3 at = strip.get_localPosition();
  if (Horizontal()) {
    // std::clamp needs its lower bound first, which is the right range here.
    at.x = std::clamp(at.x, m_RightRange.x, m_LeftRange.x);
  } else {
    at.y = std::clamp(at.y, m_BottomRange.y, m_TopRange.y);
  }
  if (at != strip.get_localPosition()) get_transform()->set_localPosition(at);
}

void GridViewController::TurnTo(int page) {
  QVDebug::Log("current grid: " + std::to_string(page));
  if (Horizontal()) {
    const bool onwards = page > m_CurrtGridIndex;
    const auto x_of = [&](int cell) {
      return m_GoCacheList[cell]->transform().get_localPosition().x;
    };
    // The cell to wrap is the leftmost when going on and the rightmost when going back.
    int moved = 0;
    for (int i = 1; i < static_cast<int>(m_GoCacheList.size()); ++i) {
      if (onwards ? x_of(i) < x_of(moved) : x_of(i) > x_of(moved)) moved = i;
    }
    if (onwards) {
      ReplaceMovingOn(moved, page);
    } else {
      ReplaceMovingBack(moved, page);
    }
  }
  m_CurrtGridIndex = page;
  SetButtons();
}

// Puts the moved cell at the right end and places the others back from it in cyclic list order, so
// a jump over several pages also comes out whole. A paging strip has one cell more than it shows,
// so n - 1 equals s and place and row agree.
void GridViewController::ReplaceMovingOn(int moved, int page) {
  const int n = static_cast<int>(m_GoCacheList.size()), s = ShowGridCount;
  const float y = m_GoCacheList[moved]->transform().get_localPosition().y;
  const float x = (page == 0 ? 0 : m_GridSize * static_cast<float>(page + n - 1)) + m_StartPosX;
  Place(moved, x, y, page + s);
  for (int i = 0; i < n; ++i) {
    if (i == moved) continue;
    // With 4 cells and cell 1 moved, cells 0, 3 and 2 are 1, 2 and 3 behind; at page 4 they take
    // rows 6, 5 and 4.
    const int behind = i < moved ? moved - i : moved + n - i;
    const int row = i < moved ? page + i + s - moved : page + i - n + s - moved;
    Place(i, x - m_GridSize * static_cast<float>(behind), y, row);
  }
}

// The mirror of ReplaceMovingOn: the moved cell takes the page's own row at the left end. With 4
// cells and cell 2 moved, cells 3, 0 and 1 follow at 1, 2 and 3 ahead.
void GridViewController::ReplaceMovingBack(int moved, int page) {
  const int n = static_cast<int>(m_GoCacheList.size());
  const float y = m_GoCacheList[moved]->transform().get_localPosition().y;
  const float x = m_GridSize * static_cast<float>(page) + m_StartPosX;
  Place(moved, x, y, page);
  for (int i = 0; i < n; ++i) {
    if (i == moved) continue;
    const int ahead = i > moved ? i - moved : n + i - moved;
    Place(i, x + m_GridSize * static_cast<float>(ahead), y, page + ahead);
  }
}

void GridViewController::Place(int cell, float x, float y, int row) {
  m_GoCacheList[cell]->transform().set_localPosition({x, y, 0});
  // On the last page the spare cell's row lies past the data; it is placed but keeps its old
  // content.
  if (row >= 0 && row < dataCount) Fill(cell, row);
}

// Needs a script behaviour on the cell and a Controller that is set.
void GridViewController::Fill(int cell, int row) {
  const Handle<LuaBehaviour> behaviour = m_BaseList[cell]->GetComponent<LuaBehaviour>();
  LuaRef::Global(behaviour->ScriptName)
      .CallStatic("SetCellData", behaviour->Object_ref(), Controller->Object_ref(), row);
}

}  // namespace client
