#pragma once

#include <optional>

#include "framework/grid/Grid.h"

namespace Tarvic::Framework {

/// An A* search over the `Grid` on the same object.
class Pathfinding : public Behaviour {
public:
  /// A shortest way between side neighbours, without its start. Nothing when there is none.
  std::optional<std::vector<Node*>> FindPath(Vec2 a_StartPos, Vec2 a_TargetPos);

  /// The way that the last search left, without its start.
  static std::vector<Node*> GetFinalPath(const Node& a_StartingNode, Node& a_EndNode);
  static int GetManhattenDistance(const Node& a_nodeA, const Node& a_nodeB);

private:
  void OnCreate() override { GridReference = object().Get<Grid>(); }

  Ref<Grid> GridReference;
};

}  // namespace Tarvic::Framework
