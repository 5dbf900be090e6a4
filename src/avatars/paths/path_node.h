#pragma once

#include <vector>

#include "platform/engine/math/vector2.h"

namespace client {

/// A node of the visibility graph of a 2D map: a corner that paths may turn at, with the nodes it
/// sees. Its costs and parent are those of the last search that reached it.
struct PathNode {
  explicit PathNode(OrvanEngine::Vector2 position) : pos(position) {}

  OrvanEngine::Vector2 pos;
  std::vector<int> links;  ///< Indices, in the map's node list, of the nodes seen from here.
  float gCost = 1;         ///< From the start along `parent`.
  float hCost = 0;         ///< Straight to the goal.
  PathNode* parent = nullptr;
  int heapIndex = 0;
  unsigned closedSearch = 0;  ///< The search that closed it.

  float fCost() const { return gCost + hCost; }

  /// Positive when this node should be taken first: the lower fCost, then the lower hCost.
  int CompareTo(const PathNode& other) const {
    if (fCost() != other.fCost()) return fCost() < other.fCost() ? 1 : -1;
    if (hCost != other.hCost) return hCost < other.hCost ? 1 : -1;
    return 0;
  }
};

}  // namespace client
