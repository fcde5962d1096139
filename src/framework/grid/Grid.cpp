/*
 * Divides a rectangle of the x-y plane into square nodes for path finding and marks those that
 * meet a collider in WallMask. Init has to run first, since it sets the diameter and the counts
 * that the other methods use. CreateGrid replaces all nodes and therefore empties FinalPath, whose
 * pointers would otherwise dangle, while RefreshWall updates the nodes in place and keeps such
 * pointers valid.
 */
#include "framework/grid/Grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Saturate.h"
#include "engine/physics/Physics.h"

namespace Tarvic::Framework {
namespace {

/// The grid is flat, so a wall counts at any reasonable depth.
constexpr float kDepth = 200;
/// A wall that exactly fills one cell only touches the next.
constexpr float kTestedShare = 0.99f;

/// Halves go to the even neighbour.
int Round(float value) {
  return Saturate(std::nearbyint(value));
}

}  // namespace

int Node::FCost() const {
  // Two very large costs stop at the limit of int rather than overflow.
  return SaturatingAdd(igCost, ihCost);
}

void Grid::Init() {
  fNodeDiameter = 2 * fNodeRadius;
  const Vec3 cells = SafeDivide({vGridWorldSize, 0}, Vec3(fNodeDiameter));
  // A negative size gives an empty grid; as a count for assign it would turn into a huge number.
  iGridSizeX = std::max(Round(cells.x), 0);
  iGridSizeY = std::max(Round(cells.y), 0);
  CreateGrid();
}

void Grid::CreateGrid() {
  FinalPath.clear();
  NodeArray.assign(iGridSizeX, {});
  const Vec2 bottomLeft = Vec2(transform().Position()) - Vec2(iGridSizeX / 2, iGridSizeY / 2) * fNodeDiameter;
  for (int x = 0; x < iGridSizeX; ++x) {
    for (int y = 0; y < iGridSizeY; ++y) {
      const Vec2 centre = bottomLeft + (fNodeRadius + Vec2(x, y) * fNodeDiameter);
      NodeArray[x].emplace_back(IsWall(centre), centre, x, y);
    }
  }
}

void Grid::RefreshWall() {
  for (auto& column : NodeArray) {
    for (Node& node : column) {
      // Tests at the stored centre, so a grid whose object has moved keeps its old place until it
      // is built again.
      node.bIsWall = IsWall(node.vPosition);
    }
  }
}

std::vector<Node*> Grid::GetNeighboringNodes(const Node& a_NeighborNode) {
  std::vector<Node*> neighbours;
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    const int x = a_NeighborNode.iGridX + dx;
    const int y = a_NeighborNode.iGridY + dy;
    if (x >= 0 && x < iGridSizeX && y >= 0 && y < iGridSizeY) {
      neighbours.push_back(&NodeArray[x][y]);
    }
  }
  return neighbours;
}

Node& Grid::NodeFromWorldPoint(Vec2 a_vWorldPos) {
  const Vec2 share = (a_vWorldPos + vGridWorldSize * 0.5f) / vGridWorldSize;
  // The clamped share keeps the index in range: with 10 columns, a point beyond the right edge has
  // share 1 and gets column 9.
  return NodeArray.at(Round(float(iGridSizeX - 1) * Clamp01(share.x)))
      .at(Round(float(iGridSizeY - 1) * Clamp01(share.y)));
}

bool Grid::IsWall(Vec2 centre) const {
  return Use<Physics>().CheckBox({centre, 0}, {Vec2(fNodeDiameter * kTestedShare), kDepth}, WallMask);
}

}  // namespace Tarvic::Framework
