#pragma once

#include <functional>
#include <vector>

#include "avatars/paths/heap.h"
#include "avatars/paths/path_node.h"

namespace client {

/// A* over a graph of PathNodes. One search at a time; it keeps its heap between searches.
class AStar {
 public:
  /// Whether a node sees the goal although neither lists the other.
  using SeesGoal = std::function<bool(const PathNode&)>;

  /// The positions from the start to the end, both included; empty when the end cannot be reached.
  /// The nodes' links name indices of `allNodes`; `sees_end`, when given, adds the end to the links
  /// of each node as it is taken, last.
  std::vector<OrvanEngine::Vector2> CalculatePath(PathNode& startNode, PathNode& endNode,
                                                  std::vector<PathNode>& allNodes,
                                                  const SeesGoal& sees_end = {});

 private:
  void Relax(PathNode& current, PathNode& neighbour, const PathNode& end);

  Heap<PathNode> open_{0};
  unsigned search_ = 0;
};

}  // namespace client
