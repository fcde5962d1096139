/*
 * Turns flat shapes into one coloured mesh. `Layer` or `Face` sets the depth and scale, the
 * drawing calls append vertices and triangles through `Place` and `AddVertex`, and `Build` sorts
 * the triangles and hands the mesh over. `cover` carries the top of the last land from one layer
 * to the next, so layers have to be drawn front to back.
 */
#include "content/arenas/Cutouts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <utility>

namespace content::arenas {

using namespace engine;

namespace {

/// The tangent of half the camera's field of view.
constexpr float kSlope = 0.315f;
constexpr float kOpeningDistance = 30;
// These limits on the camera decide how far `Reach` and `Land` extend. A camera allowed beyond
// them could see past the edges of the scenery.
constexpr float kNearestCamera = 10;
constexpr float kFarthestCamera = 100;
constexpr float kHighestCamera = kArenaHalfSize + 1;
constexpr float kWidestAspect = 2;
/// Between two levels, as a share of their distance: enough for the depth buffer, too little to be seen.
constexpr float kLevelGap = 0.001f;

}  // namespace

float PictureUnit(float z) {
  // The camera opens 30 before the plane z = 0, so a unit is 9.45 there and 20.16 at a depth of
  // 34.
  return kSlope * (kOpeningDistance + z);
}

void Cutouts::Layer(float z) {
  depth = z;
  unit = PictureUnit(z);
}

void Cutouts::Face(float z) {
  depth = z;
  unit = 1;
}

float Cutouts::Reach() const {
  // The farthest sideways look plus half the widest picture, at the farthest camera. At a depth of
  // 0 in world units that is 9 + 2 * 0.315 * 100 = 72.
  return (kArenaHalfSize + kWidestAspect * kSlope * (kFarthestCamera + depth)) / unit;
}

void Cutouts::FillAll(Wash wash, const std::vector<Contour>& shapes, int level) {
  float low = INFINITY;
  float high = -INFINITY;
  for (const Contour& shape : shapes) {
    for (const Vec2& point : shape) {
      low = std::min(low, point.y);
      high = std::max(high, point.y);
    }
  }
  for (const Contour& shape : shapes) {
    const auto add = [&](Vec2 point) {
      return AddVertex(Place(point, level), wash, (point.y - low) / (high - low));
    };
    const auto count = std::uint32_t(shape.size());
    const auto first = std::uint32_t(mesh.vertices.size());
    std::ranges::for_each(shape, add);
    // Up to four points fan out from the first one. Larger shapes get an extra vertex at their
    // centre, so a circle of 10 points takes 11 vertices and 10 triangles, the last of which wraps
    // round to the first point.
    const bool needsHub = count > 4;
    const std::uint32_t hub = needsHub ? add(contour::Centre(shape)) : first;
    for (std::uint32_t i = needsHub ? 0 : 1; i < (needsHub ? count : count - 1); ++i) {
      mesh.indices.insert(mesh.indices.end(), {hub, first + i, first + (i + 1) % count});
    }
  }
}

void Cutouts::Bar(Wash wash, Vec2 low, Vec2 high, int level) {
  Fill(wash, {low, {low.x, high.y}, high, {high.x, low.y}}, level);
}

void Cutouts::Band(Wash wash, float top, float bottom, int level) {
  Bar(wash, {-Reach(), bottom}, {Reach(), top}, level);
}

void Cutouts::Land(std::uint32_t rgb, float top) {
  // The highest and nearest camera sees the farthest down behind the last land.
  const float sightLine =
      kHighestCamera + (cover.y - kHighestCamera) * (kNearestCamera + depth) / (kNearestCamera + cover.x);
  const float pictureEdge = -kHighestCamera - kSlope * (kFarthestCamera + depth);
  Band(rgb, top, std::max(sightLine, pictureEdge) / unit, -1);
  // Kept in world units, because the next layer has another unit.
  cover = {depth, top * unit};
}

void Cutouts::Ridge(Wash wash, const std::function<float(float)>& height, float step, float fade) {
  Contour crest;
  // Running one step past `Reach` puts the last sample at or beyond the edge.
  for (float x = -Reach(); x < Reach() + step; x += step) {
    crest.emplace_back(x, height(x));
  }
  const auto [valley, summit] = std::ranges::minmax(crest, {}, [](Vec2 point) { return point.y; });
  const float foot = valley.y - fade;
  for (std::size_t i = 0; i < crest.size(); ++i) {
    const std::uint32_t at = AddVertex(Place(crest[i], 0), wash, (crest[i].y - foot) / (summit.y - foot));
    AddVertex(Place({crest[i].x, foot}, 0), wash, 0);
    if (i > 0) {
      AddQuad(at - 2);
    }
  }
  // The land starts a quarter of the fade above the strip's foot and lies a level behind it, so no
  // gap shows between them.
  Land(wash.bottom, foot + fade / 4);
  // The strip is opaque from the curve down, so the next layer is hidden up to the valley, which
  // is higher than the top that `Land` noted.
  cover.y = valley.y * unit;
}

void Cutouts::Floor(Wash wash, float left, float right, float near, float far, int level) {
  // The floor lies flat, so its levels are raised instead of being moved towards the camera.
  const float y = kFloorY + 0.01f * float(level);
  const std::uint32_t first = AddVertex({left, y, far}, wash, 1);
  AddVertex({left, y, near}, wash, 0);
  AddVertex({right, y, far}, wash, 1);
  AddVertex({right, y, near}, wash, 0);
  AddQuad(first);
}

std::shared_ptr<const Mesh> Cutouts::Build() {
  // Near to far, so that hidden pixels are never painted.
  std::vector<std::array<std::uint32_t, 3>> triangles;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    triangles.push_back({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
  }
  // The camera looks along +z, so a smaller z is nearer. The stable sort keeps triangles of equal
  // depth in the order they were drawn.
  std::ranges::stable_sort(triangles, {}, [&](const auto& t) { return mesh.vertices[t[0]].position.z; });
  std::ranges::copy(triangles | std::views::join, mesh.indices.begin());
  // Leaves the mesh empty, but `depth`, `unit` and `cover` keep their values.
  return std::make_shared<Mesh>(std::exchange(mesh, {}));
}

Vec3 Cutouts::Place(Vec2 point, int level) const {
  // The gap grows with the distance from the opening camera: 0.03 a level at a depth of 0, and
  // 0.22 at 190.
  return {point * unit, depth - float(level) * kLevelGap * (kOpeningDistance + depth)};
}

std::uint32_t Cutouts::AddVertex(Vec3 position, Wash wash, float shareOfTop) {
  mesh.vertices.push_back(
      {.position = position, .color = Lerp(Color::Hex(wash.bottom), Color::Hex(wash.top), shareOfTop)});
  return std::uint32_t(mesh.vertices.size() - 1);
}

void Cutouts::AddQuad(std::uint32_t first) {
  // Expects two pairs, such as crest and foot, then the next crest and foot. The two triangles
  // share the edge between the second and third vertices.
  mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
}

}  // namespace content::arenas
