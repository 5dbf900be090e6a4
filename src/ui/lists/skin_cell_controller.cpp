/*
 * Recomputes a uniform scale when the cell's world y has changed since the last update.
 */
#include "ui/lists/skin_cell_controller.h"

#include <cmath>

namespace client {

using namespace OrvanEngine;

void SkinCellController::Update() {
  const float y = get_transform()->get_position().y;
  if (y == mTemp) return;
  mTemp = y;
  const float distance = std::abs(y);
  // A Scale of 0.8 at distance 0.5 gives 0.9.
  const float s = distance < 1 ? 1 - distance * (1 - Scale) : Scale;
  get_transform()->set_localScale({s, s, s});
}

}  // namespace client
