// Brick houses under stone copings, before the skyline of the duel's city.
#include "content/maps/Setting.h"

namespace content::maps {
namespace {

constexpr std::uint32_t kIronwork = 0x3a3180;

// Three fixed places in each cell, with one draw for each: below 0.4 a light brick, below 0.75 a
// dark one, otherwise bare wall.
void Bricks(Cutouts& c, Vec2 centre, RandomStream& random) {
  for (const Vec2& offset : {Vec2(-0.22f, 0.42f), Vec2(0.24f, -0.02f), Vec2(-0.18f, -0.46f)}) {
    if (const float draw = random.Value(); draw < 0.75f) {
      const Vec2 half{0.36f, 0.15f};
      c.Bar(draw < 0.4f ? 0xe87c78 : 0xa03e62, centre + offset - half, centre + offset + half, 1);
    }
  }
}

void RoofClutter(Cutouts& c, Vec2 at, RandomStream& random) {
  const auto bar = [&](Wash wash, Vec2 low, Vec2 high, int level = 0) {
    c.Bar(wash, at + low, at + high, level);
  };
  c.Face(kFaceZ);
  // Brackets under the coping. The cap in front hides their upper 0.5, so only the lowest 0.2
  // shows.
  for (const float x : {-0.52f, 0.16f}) {
    bar(0x8c80cc, {x, -kCapThickness - 0.2f}, {x + 0.36f, 0}, 2);
  }

  c.Face(kOrnamentZ);
  // The rail is exactly one cell long and the posts stand 0.5 apart, so railings of neighbouring
  // cells join with even spacing.
  bar(kIronwork, {-0.75f, 0.55f}, {0.75f, 0.63f});
  for (const float x : {-0.54f, -0.04f, 0.46f}) {
    bar(kIronwork, {x, 0}, {x + 0.07f, 0.55f});
  }
  // Draws 0 to 6: one cell in seven gets an aerial, one a lamp, and the other five just the
  // railing.
  if (const int kind = random.Range(0, 7); kind == 0) {
    bar(kIronwork, {-0.04f, 0}, {0.04f, 2.3f});
    bar(kIronwork, {-0.45f, 1.65f}, {0.45f, 1.72f});
    bar(kIronwork, {-0.3f, 1.98f}, {0.3f, 2.05f});
    c.Fill(0xff6f91, Circle(at + Vec2(0, 2.35f), 0.1f), 1);
  } else if (kind == 1) {
    bar(kIronwork, {-0.05f, 0}, {0.05f, 2.1f});
    c.Fill({0xfff6cc, 0xffc870},
           Placed({{-0.15f, 0}, {-0.25f, 0.45f}, {0.25f, 0.45f}, {0.15f, 0}}, at + Vec2(0, 2.1f)));
    c.Fill(kIronwork, Placed({{-0.34f, 0}, {0, 0.24f}, {0.34f, 0}}, at + Vec2(0, 2.53f)), 1);
  }
}

/// One sagging span of a string of lights.
void FairyLights(Cutouts& c, Vec2 at, RandomStream& random) {
  constexpr std::array kBulbs{0xffe49au, 0xff8fb8u, 0x7fe8ffu};
  // Both ends lie at the cell's borders at height 0, so spans of neighbouring cells meet.
  const Contour wire = Placed({{-0.75f, 0}, {-0.4f, -0.3f}, {0, -0.4f}, {0.4f, -0.3f}, {0.75f, 0}}, at);
  const Vec2 gauge{0, 0.06f};
  c.Face(kOrnamentZ - 0.6f);
  for (size_t i = 1; i < wire.size(); ++i) {
    // One quad for each stretch between two points, thickened straight upwards by `gauge`.
    c.Fill(kInk, {wire[i - 1], wire[i], wire[i] + gauge, wire[i - 1] + gauge});
  }
  for (const Vec2& socket : {wire[1], wire[3]}) {
    c.Fill(kBulbs[random.Range(0, 3)], Oval(socket - Vec2(0, 0.12f), {0.09f, 0.13f}, 7), 1);
  }
}

void AddSkyline(SceneObject& root, const MapGrid& grid) {
  const Rect bounds = grid.Bounds();
  // Moves the backdrop's own root, so whatever else is added under it shifts too.
  root.transform().SetLocalPosition({bounds.Centre().x, bounds.y - kFloorY + 2, 0});
  AddCityDistance(root);
}

}  // namespace

// `standsInTheOpen` stays false, so the solid round the map is drawn on all sides and the skyline
// shows only through the air inside.
const Setting& Rooftops() {
  static const Setting setting{.cap = Finish(0xf0eaff).Glowing(0.25f),
                               .rim = Finish(0xb4a8f0).Glowing(0.1f),
                               .face = {0xd4626e, 0xb04866},
                               .pattern = Bricks,
                               .onFloor = RoofClutter,
                               .onCeiling = FairyLights,
                               .addBackdrop = AddSkyline};
  return setting;
}

}  // namespace content::maps
