#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace Tarvic::Framework {

class Pathfinding;

/// One cell of a `Grid`, with what the last search left on it.
struct Node {
  Node(bool isWall, Vec2 position, int x, int y)
      : iGridX(x), iGridY(y), bIsWall(isWall), vPosition(position) {}

  int FCost() const;

  int iGridX;
  int iGridY;
  bool bIsWall;
  Vec2 vPosition;  ///< Its centre in the world.
  Node* ParentNode = nullptr;
  int igCost = 0;  ///< From the start.
  int ihCost = 0;  ///< Estimated, to the target.
};

/// Square cells over the x-y plane, each a wall when a collider overlaps it. Pointers to its nodes hold until
/// it is built again.
class Grid : public Behaviour {
public:
  /// The last grid that woke.
  static inline Ref<Grid> Instance;

  Ref<Pathfinding> pathfinding;
  LayerMask WallMask = 0;
  Vec2 vGridWorldSize;
  float fNodeRadius = 0;
  float fDistanceBetweenNodes = 0;
  std::vector<std::vector<Node>> NodeArray;  ///< By x, then y.
  std::vector<Node*> FinalPath;

  /// Works out the number of cells, then builds them around its object.
  void Init();
  void CreateGrid();
  void RefreshWall();

  /// Right, left, up, down, as far as they exist. Walls are included.
  std::vector<Node*> GetNeighboringNodes(const Node& a_NeighborNode);
  /// Takes the grid to be centred on the world's origin. Points outside give the nearest border cell; a grid
  /// without cells throws `std::out_of_range`.
  Node& NodeFromWorldPoint(Vec2 a_vWorldPos);

private:
  void OnCreate() override { Instance = this; }
  bool IsWall(Vec2 centre) const;

  float fNodeDiameter = 0;
  int iGridSizeX = 0;
  int iGridSizeY = 0;
};

}  // namespace Tarvic::Framework
