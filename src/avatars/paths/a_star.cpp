/*
 * Finds the shortest path between two nodes by straight-line distances. CalculatePath takes open
 * nodes in order of estimated total length, Relax records cheaper ways to their neighbours, and
 * the parents are then followed back from the end. The nodes carry the search's state, so two
 * searches cannot share them at once.
 */
#include "avatars/paths/a_star.h"

#include <algorithm>

namespace client {

using OrvanEngine::Vector2;

void AStar::Relax(PathNode& current, PathNode& neighbour, const PathNode& end) {
  if (neighbour.closedSearch == search_) return;
  const float cost = current.gCost + Vector2::Distance(current.pos, neighbour.pos);
  const bool open = open_.Contains(neighbour);
  // An open node keeps its way unless the new one is strictly shorter.
  if (open && cost >= neighbour.gCost) return;
  neighbour.gCost = cost;
  neighbour.hCost = Vector2::Distance(neighbour.pos, end.pos);
  neighbour.parent = &current;
  if (open) {
    // The cost has only fallen, so moving the item up is enough.
    open_.UpdateItem(neighbour);
  } else {
    open_.Add(neighbour);
  }
}

std::vector<Vector2> AStar::CalculatePath(PathNode& startNode, PathNode& endNode,
                                          std::vector<PathNode>& allNodes,
                                          const SeesGoal& sees_end) {
  ++search_;  // Closes every node of earlier searches at once.
  open_.Reset(static_cast<int>(allNodes.size()));
  open_.Add(startNode);

  bool found = false;
  while (open_.get_Count() > 0) {
    PathNode& current = open_.RemoveFirst();
    current.closedSearch = search_;
    if (&current == &endNode) {
      found = true;
      break;
    }
    for (const int link : current.links) Relax(current, allNodes[link], endNode);
    if (sees_end && sees_end(current)) Relax(current, endNode, endNode);
  }

  std::vector<Vector2> path;
  if (!found) return path;
  for (const PathNode* node = &endNode; node != &startNode; node = node->parent) {
    path.push_back(node->pos);
  }
  path.push_back(startNode.pos);
  std::ranges::reverse(path);
  return path;
}

}  // namespace client
