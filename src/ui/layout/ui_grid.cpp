/*
 * Collects the direct children of a transform into a reused list and sets their local positions
 * from their index alone, without measuring them. The collecting is a free function that empties
 * the list first. The list holds plain pointers and is filled anew on each reposition, so nothing
 * should rely on it in between.
 */
#include "ui/layout/ui_grid.h"

#include <algorithm>

#include "platform/engine/scene/game_object.h"

namespace client {

using namespace OrvanEngine;

void CollectChildren(const Transform& parent, bool sorted, bool activeOnly,
                     std::vector<Transform*>& children) {
  children.clear();
  for (Transform* child : parent.children()) {
    if (!activeOnly || child->get_gameObject()->get_activeSelf()) children.push_back(child);
  }
  if (!sorted) return;
  // Stable, so children of the same name keep their child order.
  std::ranges::stable_sort(children, [](Transform* a, Transform* b) {
    return a->get_gameObject()->get_name() < b->get_gameObject()->get_name();
  });
}

void UIGrid::Start() { Reposition(); }

void UIGrid::Update() {
  if (std::exchange(repositionNow, false)) Reposition();
}

void UIGrid::Reposition() {
  CollectChildren(*get_transform(), sorted, hideInactive, noGCChildren);
  if (onCenter) {
    const float count = static_cast<float>(noGCChildren.size());
    float k = 1;
    for (Transform* child : noGCChildren) {
      // With cells 200 wide, three children land at -200, 0 and 200, and two at -100 and 100.
      child->set_localPosition({cellWidth * (k - count / 2 - 0.5f), 0, 0});
      k += 1;
    }
    return;
  }
  int i = 0;
  int j = 0;
  for (Transform* child : noGCChildren) {
    const float in_line = static_cast<float>(i);
    const float line = static_cast<float>(j);
    // Lines grow to the right and downwards, hence the negative y.
    child->set_localPosition(arrangement == Arrangement::Horizontal
                                 ? Vector3(cellWidth * in_line, -cellHeight * line, 0)
                                 : Vector3(cellWidth * line, -cellHeight * in_line, 0));
    if (maxPerLine > 0 && ++i >= maxPerLine) {
      i = 0;
      ++j;
    } else if (maxPerLine <= 0) {
      ++i;
    }
  }
}

}  // namespace client
