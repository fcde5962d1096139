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

void AddFace(Builder root, const MapGrid& grid, const Setting& setting) {
  /// Of the solid round the map, in cells; only a close-up sees more.
  constexpr int kPatterned = 5;
  const auto corners = [](const Rect& r) {
    return Contour{r.Min(), {r.x, r.Max().y}, r.Max(), {r.Max().x, r.y}};
  };

  Cutouts c;
  c.Face(kFaceZ);
  std::vector<Contour> shapes;
  std::ranges::transform(grid.Blocks(), std::back_inserter(shapes), corners);
  c.FillAll(setting.face, shapes);

  RandomStream random(1);
  for (int y = -kPatterned; y < grid.Size().y + kPatterned; ++y) {
    for (int x = -kPatterned; x < grid.Size().x + kPatterned; ++x) {
      if (grid.IsSolid({x, y})) {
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
  for (const MapGrid::Edge& edge : grid.Edges()) {
    AddBeam(root, ink, edge, setting);
    if (edge.normal.y != 0) {
      AddOrnaments(root, edge, setting, random);
    }
  }
  Show(root.object(), ink);
}

}  // namespace content::maps
