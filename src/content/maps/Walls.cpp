#include "content/maps/Walls.h"

#include <iterator>

#include "content/maps/Setting.h"
#include "content/rope/Layers.h"
#include "data/keys/TagKeys.h"
#include "engine/physics/Collider.h"

namespace content::maps {
namespace {

constexpr float kCell = MapGrid::kCellSize;
constexpr float kRimThickness = 0.36f;

void AddCollider(Builder root, const Rect& block) {
  constexpr float kDepth = 4;
  const Builder wall = root.Child("Wall").Position({block.Centre(), 0});
  wall.object().SetTag(TagKeys::Wall);
  wall.object().SetLayer(rope::kWallLayer);
  wall.Add<BoxCollider>().size = {block.Size(), kDepth};
}

/// A rounded beam just inside an edge. Each is an object of its own, so that those out of sight cost nothing.
void AddBeam(Builder root, Cutouts& ink, const MapGrid::Edge& edge, const Setting& setting) {
  constexpr float kBackZ = 1.4f;
  const bool isCap = edge.normal.y > 0;
  const bool isUpright = edge.normal.y == 0;

  // Level beams stand a little proud of upright ones, and cover their ends.
  const float frontZ = kRimZ + (isUpright ? 0.2f : 0);
  const float thickness = isCap ? kCapThickness : kRimThickness;
  const float overhang = isUpright ? -0.1f : isCap ? 0.1f : 0.03f;
  const float intoWall = isUpright ? 0.25f : kRimThickness + 0.08f;
  const Vec2 along = Normalized(edge.to - edge.from);
  const Vec2 from = edge.from - along * (edge.isOpenAtFrom ? overhang : intoWall);
  const Vec2 to = edge.to + along * (edge.isOpenAtTo ? overhang : intoWall) - edge.normal * thickness;

  constexpr float kRounding = 0.16f;
  constexpr float kLineWidth = 0.06f;
  const Vec3 half = Vec3(glm::abs(to - from), kBackZ - frontZ) / 2.f;
  MeshBuilder m(0.8f);
  m.Box(isCap ? setting.cap : setting.rim, Vec3(0), half, kRounding);
  // Its own outline is lost where it sinks into the face, so a plate of ink shows round those three sides.
  ink.Face(frontZ + kRounding + 0.02f);
  ink.Fill(kInk,
           Rounded((from + to) / 2.f - edge.normal * kLineWidth, Vec2(half) + along * kLineWidth, kRounding));
  AddMesh(root.object(), m.Build(), false, Vec3(from + to, frontZ + kBackZ) / 2.f, 1);
}

/// Whether the solid cell is drawn as solid, and not left to the backdrop.
bool IsShown(const MapGrid& grid, const Setting& setting, MapGrid::Cell cell) {
  const bool isInside =
      glm::all(glm::greaterThanEqual(cell, MapGrid::Cell(0))) && glm::all(glm::lessThan(cell, grid.Size()));
  return grid.IsSolid(cell) && (!setting.standsInTheOpen || isInside || cell.y < grid.GroundRows());
}

/// Of a map in the open: the posts of its frame from the ground up, and the ground outside on either side.
/// They stand where the sides of the drawing were.
std::vector<MapGrid::Edge> OpenAirEdges(const MapGrid& grid) {
  /// How far the ground outside has a rim.
  constexpr float kGroundReach = 12 * kCell;
  const Vec2 top = Vec2(grid.Size()) * kCell;
  const float ground = float(grid.GroundRows()) * kCell;
  std::vector<MapGrid::Edge> edges;
  for (const MapGrid::Edge& edge : grid.Edges()) {
    const bool isOnSide = edge.normal.y == 0 && (edge.from.x == 0 || edge.from.x == top.x);
    if (!isOnSide) {
      edges.push_back(edge);
    }
  }
  edges.push_back({{0, ground}, {0, top.y}, {1, 0}, false, false});
  edges.push_back({{top.x, ground}, top, {-1, 0}, false, false});
  edges.push_back({{-kGroundReach, ground}, {0, ground}, {0, 1}, true, false});
  edges.push_back({{top.x, ground}, {top.x + kGroundReach, ground}, {0, 1}, false, true});
  return edges;
}

void AddFace(Builder root, const MapGrid& grid, const Setting& setting) {
  /// Of the solid round the map, in cells; only a close-up or the view of the whole map sees more.
  constexpr int kPatterned = 7;
  const auto corners = [](const Rect& r) {
    return Contour{r.Min(), {r.x, r.Max().y}, r.Max(), {r.Max().x, r.y}};
  };

  Cutouts c;
  c.Face(kFaceZ);
  std::vector<Contour> shapes;
  const auto isShown = [&](MapGrid::Cell cell) { return IsShown(grid, setting, cell); };
  std::ranges::transform(grid.Blocks(isShown), std::back_inserter(shapes), corners);
  c.FillAll(setting.face, shapes);

  // Beyond the solid that exists the face goes on, plainer, for the view of the whole map.
  constexpr float kApron = 80;
  const Vec2 low = Vec2(-MapGrid::kSurround) * kCell;
  const Vec2 high = Vec2(grid.Size() + MapGrid::kSurround) * kCell;
  const float sideTop = setting.standsInTheOpen ? float(grid.GroundRows()) * kCell : high.y;
  c.FillAll(setting.face, {corners(Rect::FromCorners({low.x - kApron, low.y}, {low.x, sideTop})),
                           corners(Rect::FromCorners({high.x, low.y}, {high.x + kApron, sideTop}))});
  c.Bar(setting.face.bottom, low - kApron, {high.x + kApron, low.y});
  if (!setting.standsInTheOpen) {
    c.Bar(setting.face.top, {low.x - kApron, high.y}, high + kApron);
  }

  RandomStream random(1);
  for (int y = -kPatterned; y < grid.Size().y + kPatterned; ++y) {
    for (int x = -kPatterned; x < grid.Size().x + kPatterned; ++x) {
      if (isShown({x, y})) {
        setting.pattern(c, MapGrid::Centre({x, y}), random);
      }
    }
  }
  Show(root.object(), c);
}

void AddOrnaments(Builder root, const MapGrid::Edge& edge, const Setting& setting, RandomStream& random) {
  Cutouts c;
  for (Vec2 at = edge.from + Vec2(kCell / 2, 0); at.x < edge.to.x; at.x += kCell) {
    (edge.normal.y > 0 ? setting.onFloor : setting.onCeiling)(c, at, random);
  }
  Show(root.object(), c);
}

}  // namespace

void AddWalls(Builder root, const MapGrid& grid, const Setting& setting) {
  for (const Rect& block : grid.Blocks()) {
    AddCollider(root, block);
  }
  AddFace(root, grid, setting);
  RandomStream random(2);
  Cutouts ink;
  for (const MapGrid::Edge& edge : setting.standsInTheOpen ? OpenAirEdges(grid) : grid.Edges()) {
    AddBeam(root, ink, edge, setting);
    if (edge.normal.y != 0) {
      AddOrnaments(root, edge, setting, random);
    }
  }
  Show(root.object(), ink);
}

}  // namespace content::maps
