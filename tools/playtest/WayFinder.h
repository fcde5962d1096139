#pragma once

#include <map>
#include <utility>

#include "engine/core/Math.h"

namespace playtest {

/// Finds ways for a figure between the walls of one rope level. It feels for each piece of wall only once.
class WayFinder {
public:
  /// The farthest point of the shortest way to `goal` that can be reached from `from` in a straight line.
  engine::Vec2 NextCorner(engine::Vec2 from, engine::Vec2 goal);

private:
  using Node = std::pair<int, int>;

  bool HasRoom(Node node);
  bool IsClear(engine::Vec2 from, engine::Vec2 to);

  std::map<Node, bool> room;
};

}  // namespace playtest
