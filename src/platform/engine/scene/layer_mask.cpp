/*
 * Keeps one process-wide table of 32 layer names, in which a name's index is its layer number, and
 * searches it in both directions.
 */
#include "platform/engine/scene/layer_mask.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/immortal.h"

namespace OrvanEngine {
namespace {

struct Layers {
  std::array<std::string, 32> names = {"Default", "", "", "", "", "UI"};
};

auto& Names() { return base::Immortal<Layers>().names; }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  // Slots without a name hold empty strings, so an empty name is refused before it can match one.
  return name.empty() || found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < std::ssize(Names()) ? Names()[layer] : "";
}

void LayerMask::SetName(int layer, std::string name) { base::At(Names(), layer) = std::move(name); }

}  // namespace OrvanEngine
