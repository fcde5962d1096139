/*
 * Searches a grid of points 0.5 apart, breadth first, and then shortens the way found to one
 * straight stretch. What `HasRoom` learns about a point is kept for the life of the object, so one
 * finder serves one level whose walls stand still.
 */
#include "playtest/WayFinder.h"

#include <deque>

#include "content/rope/Bodies.h"
#include "content/rope/Layers.h"
#include "engine/physics/Physics.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kSpacing = 0.5f;

std::pair<int, int> NodeAt(Vec2 point) {
  // For example, 1.3 / 0.5 = 2.6 rounds to node 3, which lies at 1.5.
  const glm::ivec2 node = glm::round(point / kSpacing);
  return {node.x, node.y};
}

Vec2 PlaceOf(std::pair<int, int> node) {
  return Vec2(node.first, node.second) * kSpacing;
}

}  // namespace

Vec2 WayFinder::NextCorner(Vec2 from, Vec2 goal) {
  const auto miss = [&](Node node) { return glm::distance(PlaceOf(node), goal); };
  const Node start = NodeAt(from);
  std::map<Node, Node> cameFrom{{start, start}};
  Node best = start;
  // Ends within one spacing of the goal, or when all reachable points are used up. In that case
  // `best` is the reachable point nearest to the goal.
  for (std::deque<Node> open{start}; !open.empty() && miss(best) > kSpacing; open.pop_front()) {
    const Node node = open.front();
    best = miss(node) < miss(best) ? node : best;
    for (const auto& [x, y] : {Node{0, 1}, {1, 0}, {-1, 0}, {0, -1}}) {
      if (const Node next{node.first + x, node.second + y};
          HasRoom(next) && cameFrom.emplace(next, node).second) {
        open.push_back(next);
      }
    }
  }
  // Walks back from the far end until the line is clear. It stops at the first node after the
  // start at the latest, even if that line is not clear.
  while (cameFrom[best] != start && !IsClear(from, PlaceOf(best))) {
    best = cameFrom[best];
  }
  return PlaceOf(best);
}

bool WayFinder::HasRoom(Node node) {
  using namespace content::rope;
  const auto [known, isNew] = room.emplace(node, false);
  if (isNew) {
    known->second =
        !Use<Physics>().CheckSphere({PlaceOf(node), 0}, 0.8f * kFigureRadius, LayerBit(kWallLayer));
  }
  return known->second;
}

bool WayFinder::IsClear(Vec2 from, Vec2 to) {
  while (from != to) {
    // Lands exactly on `to` in the last step, so the loop ends.
    from = MoveTowards(from, to, kSpacing);
    if (!HasRoom(NodeAt(from))) {
      return false;
    }
  }
  return true;
}

}  // namespace playtest
