/*
 * Searches outwards from the start node and keeps costs and parent links in the grid's own nodes.
 * `FindPath` closes the cheapest open node and updates its neighbours until it closes the target,
 * then `GetFinalPath` follows the links back. The links outlive the call, and a later search
 * writes over them.
 */
#include "framework/grid/Pathfinding.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Saturate.h"

namespace Tarvic::Framework {

std::optional<std::vector<Node*>> Pathfinding::FindPath(Vec2 a_StartPos, Vec2 a_TargetPos) {
  Node& start = GridReference->NodeFromWorldPoint(a_StartPos);
  Node& target = GridReference->NodeFromWorldPoint(a_TargetPos);
  std::vector<Node*> open{&start};
  std::unordered_set<const Node*> closed;

  while (!open.empty()) {
    // On equal `FCost` the lower `ihCost` wins, which favours nodes nearer the target.
    const auto best = std::ranges::min_element(
        open, {}, [](const Node* node) { return std::pair(node->FCost(), node->ihCost); });
    Node& current = **best;
    open.erase(best);
    closed.insert(&current);
    if (&current == &target) {
      return GetFinalPath(start, target);
    }

    for (Node* neighbour : GridReference->GetNeighboringNodes(current)) {
      if (neighbour->bIsWall || closed.contains(neighbour)) {
        continue;
      }
      const int cost = SaturatingAdd(current.igCost, GetManhattenDistance(current, *neighbour));
      // A node may still hold the costs of an earlier search, so one that is not open yet is
      // written whatever its `igCost` says.
      const bool isNew = std::ranges::find(open, neighbour) == open.end();
      if (isNew || cost < neighbour->igCost) {
        neighbour->igCost = cost;
        neighbour->ihCost = GetManhattenDistance(*neighbour, target);
        neighbour->ParentNode = &current;
      }
      if (isNew) {
        open.push_back(neighbour);
      }
    }
  }
  return std::nullopt;
}

std::vector<Node*> Pathfinding::GetFinalPath(const Node& a_StartingNode, Node& a_EndNode) {
  std::vector<Node*> path;
  // Stops at the start, whose own `ParentNode` may be left from an earlier search. Equal start and
  // target give an empty path.
  for (Node* node = &a_EndNode; node && node != &a_StartingNode; node = node->ParentNode) {
    path.push_back(node);
  }
  std::ranges::reverse(path);
  return path;
}

int Pathfinding::GetManhattenDistance(const Node& a_nodeA, const Node& a_nodeB) {
  return std::abs(a_nodeA.iGridX - a_nodeB.iGridX) + std::abs(a_nodeA.iGridY - a_nodeB.iGridY);
}

}  // namespace Tarvic::Framework
