/*
 * Arranges children in a table whose columns and rows are as large as their largest contents. A
 * first pass measures each child and merges its bounds into those of its column and row; only a
 * second pass can place them, as it needs the finished sizes. The result is then kept within the
 * panel, if one was looked up at the start.
 */
#include "ui/layout/ui_table.h"

#include "platform/engine/scene/game_object.h"
#include "ui/common/vexa_math.h"
#include "ui/common/vexa_tools.h"
#include "ui/layout/ui_grid.h"
#include "ui/motion/springs.h"
#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

namespace {

Bounds Union(const Bounds& a, const Bounds& b) {
  Bounds both = a;
  both.Encapsulate(b.get_min());
  both.Encapsulate(b.get_max());
  return both;
}

}  // namespace

void UITable::Start() {
  if (keepWithinPanel) mPanel = VEXATools::FindInParents<UIPanel>(get_gameObject());
  Reposition();
}

void UITable::LateUpdate() {
  if (std::exchange(repositionNow, false)) Reposition();
}

void UITable::Reposition() {
  CollectChildren(*get_transform(), sorted, hideInactive, noGCChildren);
  const int count = static_cast<int>(noGCChildren.size());
  // Without a column count everything goes in one row; at least 1 keeps the division below
  // defined.
  const int per_row = columns > 0 ? columns : std::max(count, 1);
  noGCBounds.clear();
  noGCColumns.clear();
  noGCRows.clear();
  for (int i = 0; i < count; ++i) {
    const Transform& child = *noGCChildren[i];
    Bounds bounds = VEXAMath::CalculateRelativeWidgetBounds(child);
    const Vector3 scale = child.get_localScale();
    // The bounds come in the child's own space; its scale brings them into the units of the table.
    bounds.SetMinMax(Vector3::Scale(bounds.get_min(), scale),
                     Vector3::Scale(bounds.get_max(), scale));
    noGCBounds.push_back(bounds);
    const int column = i % per_row;
    const int row = i / per_row;
    // A new column or row starts from real bounds, since an empty one would draw the origin into
    // the union.
    if (column == static_cast<int>(noGCColumns.size())) noGCColumns.push_back(bounds);
    if (row == static_cast<int>(noGCRows.size())) noGCRows.push_back(bounds);
    noGCColumns[column] = Union(noGCColumns[column], bounds);
    noGCRows[row] = Union(noGCRows[row], bounds);
  }

  float x_offset = 0;
  float y_offset = 0;
  for (int i = 0; i < count; ++i) {
    Transform& child = *noGCChildren[i];
    const Bounds& bounds = noGCBounds[i];
    const Bounds& column = noGCColumns[i % per_row];
    const Bounds& row = noGCRows[i / per_row];
    Vector3 position = child.get_localPosition();
    // Lines up the left edge of the column: with a minimum of -50 and a padding of 2, the first
    // column sits at x = 52 and its contents start at 2.
    position.x = x_offset - column.get_min().x + padding.x;
    // Centres the child in its row: one 40 high in a row of 100 is pushed down by a further 30.
    position.y =
        -y_offset - bounds.get_max().y - (row.get_size().y - bounds.get_size().y) / 2 - padding.y;
    child.set_localPosition(position);

    // Twice the padding, for the right side of this cell and the left side of the next.
    x_offset += column.get_size().x + 2 * padding.x;
    if ((i + 1) % per_row == 0) {
      x_offset = 0;
      y_offset += row.get_size().y + 2 * padding.y;
    }
  }
  // Last, because the panel must see the children in their new places.
  Constrain();
}

void UITable::Constrain() {
  if (!mPanel) return;
  mPanel->ConstrainTargetToBounds(*get_transform(), true);
  const Handle<SpringPosition> spring = get_gameObject()->GetComponent<SpringPosition>();
  if (!spring) return;
  // The spring takes the corrected place as its target; with the old one it would pull the table
  // back out. The position has to be in the space in which the spring works.
  spring->target =
      spring->worldSpace ? get_transform()->get_position() : get_transform()->get_localPosition();
}

}  // namespace client
