// A greenhouse of wood and glass with banks of earth under turf, out before the hills of the duel's meadow.
#include "content/maps/Setting.h"

namespace content::maps {
namespace {

// Decorates one solid cell: 60 in 100 get a two-tone stone, the rest a flat spot half that size.
// The stream is shared by the cells of the whole face, so another draw added here changes the
// pebbles of the cells that follow.
void Pebbles(Cutouts& c, Vec2 centre, RandomStream& random) {
  const Vec2 at = centre + 0.28f * random.InsideUnitCircle();
  const Vec2 size = Vec2(0.3f, 0.2f) * random.Range(0.6f, 1.25f);
  if (random.Value() < 0.6f) {
    // The darker oval sits 0.07 lower, 5% larger and one level behind, so it shows as a shaded rim
    // under the stone.
    c.Fill(0x8a5236, Oval(at - Vec2(0, 0.07f), size * 1.05f, 9), 1);
    c.Fill({0xeab880, 0xd49a62}, Oval(at, size, 9), 2);
  } else {
    c.Fill(0x9a5e3c, Oval(at, size * 0.5f, 7), 1);
  }
}

// `at` is the middle of a cell's length of floor, on the floor line itself. Grass hangs over the
// front below the cap, and a tuft, sometimes with a flower, grows up behind the figures.
void Turf(Cutouts& c, Vec2 at, RandomStream& random) {
  c.Face(kFaceZ);
  for (const float x : {-0.37f, 0.37f}) {
    // Centred on the lower edge of the cap beam. The beam's front is nearer, at -0.95 against
    // -0.45, so it hides the upper half and only the lower half hangs out as a fringe.
    c.Fill(0x35a549, Oval(at + Vec2(x, -kCapThickness), {0.37f, 0.27f}, 10), 3);
  }

  c.Face(kOrnamentZ);
  // The foot is sunk 0.05 below the floor line so that no gap shows, and stays within 0.45 of the
  // middle of a cell that reaches 0.75 to either side.
  const Vec2 foot = at + Vec2(random.Range(-0.45f, 0.45f), -0.05f);
  for (const float lean : {-0.24f, 0.02f, 0.26f}) {
    c.Fill({0x6fdc5a, 0x2f9e50}, Placed({{-0.12f, 0}, {lean, 0.5f - std::abs(lean) / 2}, {0.12f, 0}}, foot));
  }
  if (random.Value() < 0.55f) {
    // The tallest blade ends 0.49 above the foot, so a bloom at 0.55 or more stands clear of the
    // grass.
    const Vec2 bloom = foot + Vec2(0.02f, random.Range(0.55f, 0.75f));
    c.Bar(0x2f9e50, {bloom.x - 0.025f, foot.y}, bloom + Vec2(0.025f, 0));
    c.Fill(random.Value() < 0.5f ? 0xffffff : 0xff8fb8, Smooth(Star(bloom, 0.27f, 0.1f)), 1);
    c.Fill(0xffc233, Circle(bloom, 0.07f), 2);
  }
}

void Vine(Cutouts& c, Vec2 at, RandomStream& random) {
  c.Face(kOrnamentZ);
  const Vec2 top = at + Vec2(random.Range(-0.4f, 0.4f), 0);
  // The upper bound is not included, so there are 1 to 5 leaves, and the stem is 0.3 to 1.5 long
  // to match.
  const int leaves = random.Range(1, 6);
  c.Bar(0x2f9e68, top - Vec2(0.025f, 0.3f * float(leaves)), top + Vec2(0.025f, 0));
  for (int i = 1; i <= leaves; ++i) {
    // Scaling x by -1 mirrors the leaf: odd ones point left, even ones right.
    const Vec2 side{i % 2 == 0 ? 1 : -1, 1};
    c.Fill({0x7fe070, 0x3fb45c},
           Placed({{0, 0.06f}, {0.22f, 0.07f}, {0.36f, -0.16f}, {0.08f, -0.15f}},
                  top - Vec2(0, 0.3f * float(i)), side),
           1);
  }
}

/// The glass gable over the frame.
void Roof(Cutouts& c, Rect bounds) {
  constexpr std::uint32_t kWood = 0xe6a862;
  constexpr float kBeam = 0.28f;
  constexpr float kLine = 0.07f;
  // For a map 7 cells wide and 10 high, the bounds are 10.5 by 15: the eaves lie at 15.3, the rise
  // is 2.31 and the apex is at 17.61.
  const float eaves = bounds.Max().y + 0.3f;
  const float rise = 0.22f * bounds.width;
  const Vec2 left{bounds.x - 0.55f, eaves};
  const Vec2 right{bounds.Max().x + 0.55f, eaves};
  const Vec2 apex{bounds.Centre().x, eaves + rise};
  // Height of the outer slope at `x`, falling evenly from the apex to the eaves. In that map it
  // gives 16.455 at x = 2.35, halfway up.
  const auto slopeAt = [&](float x) { return eaves + rise * (1 - std::abs(x - apex.x) / (apex.x - left.x)); };

  c.Face(kFaceZ);
  c.Fill(kInk, {left - Vec2(kLine, kLine), apex + Vec2(0, 1.6f * kLine), right + Vec2(kLine, -kLine)});
  c.Fill(kWood, {left, apex, right}, 1);
  // The slopes are shallow, so the glass must move in further sideways than upwards to leave a
  // beam of even look.
  const Vec2 inset{kBeam * 1.9f, kBeam};
  const Vec2 glassLeft = left + inset;
  const Vec2 glassApex = apex - Vec2(0, 1.3f * kBeam);
  c.Fill({0xf2fdff, 0xa9def2}, {glassLeft, glassApex, right + Vec2(-inset.x, inset.y)}, 2);
  const auto glassAt = [&](float x) {
    return glassLeft.y + (glassApex.y - glassLeft.y) * (1 - std::abs(x - apex.x) / (apex.x - glassLeft.x));
  };
  // Glazing bars, and the light on the panes between them.
  for (const float share : {0.25f, 0.5f, 0.75f}) {
    const float x = Lerp(left.x, right.x, share);
    // A bar has a flat top under a sloping pane, so it stops at the lower of its two corners. The
    // left bar of a 7-cell map meets the glass at 16.28 and 16.37, and ends at 16.28.
    const float top = std::min(glassAt(x - kBeam / 2), glassAt(x + kBeam / 2));
    c.Bar(kInk, {x - kBeam / 2 - kLine, eaves}, {x + kBeam / 2 + kLine, top}, 3);
    c.Bar(kWood, {x - kBeam / 2, eaves}, {x + kBeam / 2, top}, 4);
  }
  for (const float share : {0.14f, 0.62f}) {
    const float x = Lerp(left.x, right.x, share);
    // The streak leans right by 0.4. Taking the lower slope at both ends of a stretch wider than
    // the streak keeps its top under the roof on either side of the apex.
    const float high = std::min(slopeAt(x), slopeAt(x + 0.9f)) - 0.55f;
    c.Fill(0xffffff, {{x, eaves + 0.45f}, {x + 0.22f, eaves + 0.45f}, {x + 0.62f, high}, {x + 0.4f, high}},
           3);
  }
}

/// Round shrubs against the frame and a tree further out on either side.
void Grounds(Cutouts& c, Rect bounds, float ground) {
  RandomStream random(5);
  // At 1.5 this lies behind the ornaments at 1.1 and the backs of the beams at 1.4.
  c.Face(kOrnamentZ + 0.4f);
  for (const float side : {-1.f, 1.f}) {
    const float wall = side < 0 ? bounds.x : bounds.Max().x;
    const Vec2 foot{wall + side * 4.2f, ground};
    c.Bar(0x8a5236, foot - Vec2(0.22f, 0.2f), foot + Vec2(0.22f, 3.4f));
    // Each lump packs its offset from the foot in x and y and its radius in z.
    for (const Vec3& lump : {Vec3(0, 4.6f, 1.7f), Vec3(-1.1f, 3.7f, 1.2f), Vec3(1.1f, 3.8f, 1.25f)}) {
      c.Fill({0x5fcf5a, 0x2f9e50}, Circle(foot + Vec2(lump), lump.z + 0.08f, 24), 1);
    }
    for (int i = 0; i < 3; ++i) {
      const Vec2 at{wall + side * (0.6f + 1.05f * float(i)), ground};
      const float size = random.Range(0.6f, 0.85f);
      c.Fill({0x7fe070, 0x3fb45c}, Cut(Circle(at, size, 18), at, {0, 1}), 2);
    }
  }
}

/// Deeper layers of darker soil under the turf, with stones and roots in them.
void Underground(Cutouts& c, float ground) {
  RandomStream random(7);
  // Just nearer than the wall face at -0.45, so the soil covers it, yet still behind the fronts of
  // the beams.
  c.Face(kFaceZ - 0.05f);
  const float topsoil = ground - 2.4f;
  const float subsoil = ground - 7.2f;
  c.Band({0xa5643f, 0x8a5236}, topsoil, subsoil);
  // Begins with the colour the band above ends in, so the gradients join without a jump.
  c.Band({0x8a5236, 0x6e4030}, subsoil, ground - 30);
  c.Band(0x6e4030, ground - 30, ground - 120);
  Stratum(c, 0x7a4532, topsoil, 0.32f);
  Stratum(c, 0x5e3628, subsoil, 0.3f);
  // Roots start behind the cap, which reaches 0.5 down, and end at most 2.05 below the ground,
  // short of the topsoil line at 2.4.
  for (float x = -kDetailReach; x < kDetailReach; x += random.Range(1.2f, 2.6f)) {
    const float depth = random.Range(0.5f, 1.6f);
    const Vec2 top{x, ground - 0.45f};
    const float lean = random.Range(-0.35f, 0.35f);
    c.Fill(0x7a4532,
           {top - Vec2(0.06f, 0), top + Vec2(0.06f, 0), top + Vec2(lean + 0.02f, -depth),
            top + Vec2(lean - 0.02f, -depth)},
           1);
  }
  for (float x = -kDetailReach; x < kDetailReach; x += random.Range(1.4f, 3.2f)) {
    // The highest stone is centred 0.7 below the topsoil line, further than its own height
    // reaches, so stones keep off that line.
    const Vec2 at{x, random.Range(ground - 14, topsoil - 0.7f)};
    const Vec2 size = Vec2(0.42f, 0.27f) * random.Range(0.7f, 1.4f);
    c.Fill(0x5e3628, Oval(at - Vec2(0, 0.06f), size * 1.08f, 10), 2);
    c.Fill({0xd9b089, 0xb58a66}, Oval(at, size, 10), 3);
  }
}

void AddGreenhouse(SceneObject& root, const MapGrid& grid) {
  const Rect bounds = grid.Bounds();
  // The hills get an object of their own because the shift and the mirroring must not touch the
  // roof and soil under `root`.
  SceneObject& hills = SceneObject::Create("Hills", root.transform());
  hills.transform().SetLocalPosition({bounds.Centre().x, bounds.y - kFloorY, 0});
  // Mirrored, so that the mill does not stand behind the enemy.
  hills.transform().SetLocalScale({-1, 1, 1});
  AddMeadowDistance(hills);

  Cutouts c;
  Roof(c, bounds);
  // Two full rows of ground give a height of 3, the line on which the trees stand and from which
  // the soil is measured down.
  const float ground = float(grid.GroundRows()) * MapGrid::kCellSize;
  Underground(c, ground);
  Show(root, c);
  Cutouts grounds;
  Grounds(grounds, bounds, ground);
  Show(root, grounds);
}

}  // namespace

// Built on the first call and kept for the whole run, since each `MapPlan` holds only a reference
// to it.
const Setting& Garden() {
  static const Setting setting{.cap = Finish(0x6fe052).Glowing(0.25f),
                               .rim = Finish(0xe6a862).Glowing(0.15f),
                               .face = {0xc9854c, 0x9a5c3e},
                               .pattern = Pebbles,
                               .onFloor = Turf,
                               .onCeiling = Vine,
                               .addBackdrop = AddGreenhouse,
                               .standsInTheOpen = true};
  return setting;
}

}  // namespace content::maps
