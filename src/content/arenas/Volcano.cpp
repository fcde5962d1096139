// A gate of boulders on a ledge over a lake of lava.
#include <cmath>

#include "content/arenas/Scenery.h"
#include "content/effects/Layers.h"
#include "content/effects/Stickers.h"
#include "content/theme/Sprites.h"
#include "engine/core/Random.h"

namespace content::arenas {
namespace {

constexpr float kBlock = 2;
constexpr float kGate = kArenaHalfSize + kBlock / 2;
constexpr float kMountainZ = 150;
constexpr Vec2 kCrater{0.1f, 0.2f};
constexpr Wash kLava{0xffd84a, 0xff6a1f};

/// A stream that winds down from `from` to `to`.
void Stream(Cutouts& c, Vec2 from, Vec2 to, Vec2 widths, int bends, int level) {
  constexpr int kSteps = 16;
  std::vector<Contour> pieces;
  // A point on the left (`side` -1) or right bank. The sway is a sine that is 0 at both ends for a
  // whole number of bends, so the stream starts and stops exactly where it is told. With a drop of
  // 10 and two bends it swings 0.35 to the right a quarter of the way down, and as far to the left
  // at three quarters. `widths` are half widths.
  const auto bank = [&](int step, float side) {
    const float share = float(step) / kSteps;
    const float wind = std::sin(share * kPi * float(bends)) * (from.y - to.y) * 0.035f;
    return glm::mix(from, to, share) + Vec2(wind + side * Lerp(widths.x, widths.y, share), 0);
  };
  for (int i = 0; i < kSteps; ++i) {
    pieces.push_back({bank(i, -1), bank(i, 1), bank(i + 1, 1), bank(i + 1, -1)});
  }
  c.FillAll(kLava, pieces, level);
}

void Ledge(Cutouts& c) {
  // The glow lies under the whole floor. The slabs stop 0.14 short of their neighbour and 0.35
  // short of the next row, which leaves it showing as cracks.
  c.Floor({0xff8a3a, 0xff6a1f}, -60, 60, kFloorFront, kFloorBack, -2);
  // The seed is fixed and the draws share one sequence, so adding or removing one changes
  // everything drawn after it.
  RandomStream random(8);
  constexpr float kRow = (kFloorBack - kFloorFront) / 3;
  constexpr std::array kSlabs{Wash(0x8a6488, 0x7c5c8a), Wash(0x7c587e, 0x6e5280)};
  for (int row = 0; row < 3; ++row) {
    const float near = kFloorFront + kRow * float(row);
    for (float left = -60; left < 60;) {
      const float right = left + random.Range(2.2f, 4.f);
      c.Floor(kSlabs.at(random.Range(0, 2)), left, right - 0.14f, near, near + kRow - 0.35f);
      left = right;
    }
  }
  // Has to come before the fringes, streams, seams and stones, as it sets the face that they are
  // drawn on.
  Cliff(c, {0x4c3560, 0x2c1c44});
  Fringe(c, 0x6e5280, kFloorY, kFloorY - 0.6f, {0.75f, 0.55f}, 1, 5);
  // Peeps out from behind the first fringe: its points reach 1.43 below the floor, those above
  // 1.13.
  Fringe(c, 0x35244e, kFloorY - 0.5f, kFloorY - 0.85f, {0.75f, 0.6f}, 1, 4);
  for (float x = 1 - kDetailReach; x < kDetailReach; x += random.Range(3.5f, 6.f)) {
    // Starts behind both fringes, which hide its blunt top, and runs out to a point.
    Stream(c, {x, kFloorY - 0.6f}, {x + random.Range(-1.f, 1.f), kFloorY - random.Range(5.f, 13.f)},
           {0.24f, 0}, random.Range(2, 4), 3);
  }
  Stratum(c, 0x55396a, kFloorY - 3.4f, 0.9f);
  Stratum(c, 0x2a1a42, kFloorY - 7.5f, 1.2f);
  for (int i = 0; i < 90; ++i) {
    const Vec2 at{random.Range(-kDetailReach, kDetailReach), kFloorY - random.Range(2.2f, 19.f)};
    // Level 2 puts the stones over the seams but behind the streams.
    c.Fill({0x5c4274, 0x3e2c58}, Oval(at, Vec2(0.6f, 0.42f) * random.Range(0.5f, 1.4f), 6), 2);
  }
}

// Draws across the reach of the current layer, so the layer must be set first. The steps grow with
// the height of the range, which keeps low, distant crags as crowded as tall ones.
void Crags(Cutouts& c, RandomStream& random, float foot, float tallest, Wash lit, Wash shaded) {
  int level = 0;
  for (float x = -c.Reach(); x < c.Reach(); x += (tallest - foot) * random.Range(0.3f, 0.6f)) {
    // Keeps the middle low, so that the mountain shows: at x = 0 a crag gets 45 per cent of its
    // height, and from 0.55 outwards all of it.
    const float height = (tallest - foot) * random.Range(0.55f, 1.f) * std::min(1.f, 0.45f + std::abs(x));
    const auto at = [&](float across, float up) { return Vec2(x + across * height, foot + up * height); };
    // A crag is as wide as it is high and overlaps its neighbours, so they take turns at two
    // levels.
    level = 1 - level;
    c.Fill(lit, {at(-0.5f, 0), at(-0.1f, 0.93f), at(0.04f, 1), at(0.1f, 0)}, level);
    c.Fill(shaded, {at(0.1f, 0), at(0.04f, 1), at(0.16f, 0.85f), at(0.5f, 0)}, level);
  }
}

void Mountain(Cutouts& c) {
  constexpr float kFoot = -0.56f;
  // A point on the cone, from the rim (`down` 0) to the foot (1), with `side` -1 and 1 on its
  // outlines. The half width grows from 0.11 to 0.83, and the cubed term flares the base.
  const auto flank = [&](float side, float down) {
    return Vec2(kCrater.x + side * (0.11f + 0.22f * down + 0.5f * down * down * down),
                Lerp(kCrater.y, kFoot, down));
  };
  std::vector<Contour> lit;
  std::vector<Contour> shaded;
  // An eighth is exact in binary, so this makes just eight rows and the last ends at 1.
  for (float down = 0; down < 1; down += 0.125f) {
    const float next = down + 0.125f;
    lit.push_back({flank(-1, down), flank(0.35f, down), flank(0.35f, next), flank(-1, next)});
    shaded.push_back({flank(0.35f, down), flank(1, down), flank(1, next), flank(0.35f, next)});
  }
  c.FillAll({0x6a4078, 0xa8506c}, lit);
  c.FillAll({0x54326a, 0x8c4268}, shaded);

  // The rim of lava is a little wider than the cone's top, 0.118 against 0.11, and covers its
  // edge.
  std::vector<Contour> cap{Oval(kCrater, {0.118f, 0.022f}, 16)};
  for (const Vec2& drip :
       {Vec2(-0.09f, 0.035f), Vec2(-0.035f, 0.06f), Vec2(0.02f, 0.03f), Vec2(0.08f, 0.05f)}) {
    cap.push_back(Rounded(kCrater + Vec2(drip.x, -drip.y / 2), {0.024f, drip.y / 2 + 0.012f}, 0.023f, 3));
  }
  c.FillAll({0xffe45c, 0xffa030}, cap, 2);
  // Both streams begin under a drip, at -0.035 and 0.08 from the crater's middle, and the cap's
  // higher level hides where they start. Move the drips and the streams together.
  Stream(c, kCrater - Vec2(0.035f, 0.03f), flank(-0.42f, 1), {0.01f, 0.022f}, 4, 1);
  Stream(c, kCrater + Vec2(0.08f, -0.03f), flank(0.62f, 0.62f), {0.012f, 0.002f}, 3, 1);
}

// Stays between -0.46 and -0.38, which hides the foot of the mountain at -0.56 behind it.
float Foothills(float x) {
  return -0.42f + 0.025f * std::sin(x * 11) + 0.015f * std::sin(x * 29);
}

float FarRange(float x) {
  return -0.2f + 0.06f * std::sin(x * 7) + 0.04f * std::sin(x * 19);
}

void Landscape(Cutouts& c) {
  RandomStream random(4);
  c.Layer(30);
  Crags(c, random, -0.92f, -0.42f, {0x5c3a6c, 0x9c4058}, {0x452c5c, 0x7c3454});
  // The lake's shore is just above the crags' foot at -0.92, so they seem to stand in it. The land
  // below carries on in the band's lower colour.
  c.Band({0xffb03a, 0xff6a1f}, -0.9f, -1.1f, 2);
  c.Land(0xff6a1f, -0.95f);
  c.Layer(75);
  Crags(c, random, -0.62f, -0.24f, {0x6c3c70, 0xb04c5c}, {0x563266, 0x8c3e5c});
  c.Band({0xffd060, 0xff8030}, -0.61f, -0.85f, 2);
  for (int i = 0; i < 46; ++i) {
    const Vec2 at{random.Range(-1.4f, 1.4f), random.Range(-0.84f, -0.64f)};
    c.Fill(i % 2 == 0 ? 0xffe68a : 0xe8602c, Oval(at, Vec2(0.06f, 0.006f) * random.Range(0.5f, 1.3f), 8), 3);
  }
  c.Land(0xff8030, -0.65f);
  c.Layer(kMountainZ - 12);
  c.Ridge({0x9c486c, 0xe87050}, Foothills, 0.07f);
  c.Layer(kMountainZ);
  Mountain(c);
  c.Layer(230);
  c.Ridge({0xb85070, 0xf58058}, FarRange, 0.11f, 0.2f);
  // Comes last because it leaves the builder on the sky's layer.
  Sky(c, {{1.1f, 0x2a1850}, {0.55f, 0x5c2668}, {0.1f, 0xc04868}, {-0.28f, 0xffa050}});
}

void Cloud(Cutouts& c) {
  c.FillAll({0x54286a, 0x9c4070}, CloudShape());
}

void Smoke(Cutouts& c) {
  c.FillAll({0x8a5c94, 0xe0707c}, {Circle({0, 0.1f}, 0.62f, 32), Circle({-0.62f, -0.1f}, 0.42f, 24),
                                   Circle({0.6f, -0.05f}, 0.46f, 24), Circle({0.05f, -0.3f}, 0.42f, 24)});
}

void Boulder(MeshBuilder& m) {
  m.Box(0x7c68a4, Vec3(0), {1, 1, 0.9f}, 0.3f);
  m.Print(0x66548e, Oval({-0.4f, 0.35f}, {0.22f, 0.16f}, 7));
  m.Print(0x66548e, Oval({0.35f, -0.4f}, {0.3f, 0.2f}, 7));
}

void RuneStone(MeshBuilder& m) {
  m.Box(0x5c4a86, Vec3(0), {1, 1, 1}, 0.3f);
  // A circle of four corners is a square. Each is printed over the one before and leaves a border
  // of it showing.
  m.Print(kEmberGlow, Circle({0, 0}, 0.66f, 4));
  m.Print(kScreen, Circle({0, 0}, 0.46f, 4));
  m.Print(kCandle, Circle({0, 0}, 0.26f, 4));
}

void Idol(MeshBuilder& m) {
  m.Box(0x8c78b4, Vec3(0), {1.35f, 1.25f, 1.15f}, 0.4f);
  m.Print(kLine, {{0.12f, 0.1f}, {0.15f, 0.45f}, {0.98f, 0.8f}, {0.9f, 0.1f}}).Mirror();
  m.Print(kCandle, {{0.25f, 0.2f}, {0.27f, 0.38f}, {0.85f, 0.62f}, {0.8f, 0.2f}}).Mirror();
  m.Print(kLine, Rounded({0, -0.52f}, {0.85f, 0.3f}, 0.2f));
  // The copies are 0.47 apart, which puts the three tips at -0.47, 0 and 0.47.
  m.Print(kCream, {{-0.68f, -0.26f}, {-0.26f, -0.26f}, {-0.47f, -0.62f}}).Repeat(3, {0.47f, 0, 0});
  m.Lathe(kGold, {0, 1.2f, 0}, {{0.5f, 0}, {1, 0.4f}, {1.1f, 0.75f}});
}

void Crystals(MeshBuilder& m) {
  const Contour shard{{0.22f, -0.2f}, {0.36f, 1.3f}, {0.01f, 1.9f}};
  m.Lathe(Finish(0x58e6e0).Glowing(0.4f), Vec3(0), shard);
  m.Lathe(Finish(0x3cb8e0).Glowing(0.4f), {0.3f, 0, -0.1f}, shard).Scale(0.65f).Roll(-32).Mirror();
}

void Ribs(MeshBuilder& m) {
  for (int i = 0; i < 4; ++i) {
    m.Tube(kCream, {{0, -0.1f, 0, 0.2f}, {-0.3f, 1.2f, 0, 0.17f}, {0.5f, 2.3f, 0, 0.07f}})
        .Scale(1 - 0.15f * float(i))
        .Move({0.85f * float(i), 0, 0});
  }
}

void Emit(SceneObject& root, Vec3 at, float scale, ParticleStyle style) {
  // The style is this function's own copy, so callers need not ask for looping.
  style.looping = true;
  Transform& emitter = effects::AddLayer(root, std::move(style), kFloorBack).transform();
  emitter.SetLocalPosition(at);
  emitter.SetLocalScale(scale);
}

void AddGate(SceneObject& root) {
  for (int i = 0; i * kBlock < 2 * kArenaHalfSize; ++i) {
    // The middle of block `i`. Were the half size 6, six blocks would run from -5 to 5. The
    // corners stay empty for the idols.
    const float along = kBlock * (float(i) + 0.5f) - kArenaHalfSize;
    const auto put = i % 3 == 1 ? Put<RuneStone> : Put<Boulder>;
    for (const Vec2& at : {Vec2(-kGate, along), Vec2(kGate, along), Vec2(along, kGate)}) {
      // A function pointer carries no default arguments, so the scale is spelt out. Quarter turns
      // and a tilt of up to 2 degrees keep the few meshes from looking alike.
      put(root, {at, 0}, 1)
          .transform()
          .SetLocalEulerAngles({0, 0, 90 * float(i) + 2 * std::sin(at.x + at.y)});
    }
  }
  for (const float x : {-kGate - 0.2f, kGate + 0.2f}) {
    Put<Idol>(root, {x, kGate + 0.2f, 0});
    // Just above the idol's crown, whose rim is 2.15 above the gate's line.
    Emit(root, {x, kGate + 2.4f, 0}, 1,
         {.rate = 12,
          .spread = 12,
          .box = {0.45f, 0, 0},
          .lifetime = {0.5f, 0.8f},
          .speed = {1.4f, 2.4f},
          .size = {1.2f, 1.8f},
          .sizeOverLife = {0.7f, 1, 0.6f, 0},
          .colorOverLife = {Color::Hex(kCandle.rgb), Color::Hex(kOrange.rgb), Color::Hex(kRed.rgb)},
          .sprite = stickers::Flame()});
  }
}

void AddEruption(SceneObject& root) {
  const float unit = PictureUnit(kMountainZ);
  const Vec3 crater{kCrater * unit, kMountainZ + 2};
  // The scale is the picture unit at this depth, so the sizes and speeds here are on the same
  // measure as the mountain's.
  Emit(root, crater, unit,
       {.rate = 9,
        .spread = 28,
        .box = {0.06f, 0, 0},
        .lifetime = {1.4f, 2},
        .speed = {0.18f, 0.34f},
        .size = {0.012f, 0.026f},
        .colors = {Color::Hex(kLava.top), Color::Hex(kOrange.rgb)},
        .gravity = {0, -0.28f, 0},
        .sizeOverLife = {1, 1, 0.4f},
        .sprite = sprites::Disc()});
  Emit(root, {0, -2, 6}, 1,
       {.duration = 60,
        .bursts = {{24}},
        .rate = 6,
        .spread = 30,
        .box = {14, 11, 3},
        .lifetime = {3, 5},
        .speed = {0.6f, 1.5f},
        .size = {0.1f, 0.18f},
        .spin = {-120, 120},
        .colors = {Color::Hex(kLava.top), Color::Hex(kOrange.rgb)},
        .sizeOverLife = {0, 1, 1, 0.6f, 0}});
  for (int i = 0; i < 4; ++i) {
    const float up = float(i);
    // The puffs climb faster and lean further right as they go: 0.04, 0.139, 0.266 and 0.421 above
    // the crater. All are behind the mountain, each farther back than the last.
    const Vec3 at{kCrater + Vec2(0.012f * up * up, 0.04f + 0.085f * up + 0.014f * up * up),
                  kMountainZ + 8 + up};
    Drift(PutFar<Smoke>(root, at, 0.085f + 0.035f * up), 7 + 2 * up, {0.6f + 0.4f * up, 0.3f, 0});
  }
}

}  // namespace

void BuildVolcano(SceneObject& root) {
  AddGate(AddPaddedWalls(root));
  AddEruption(root);
  Put<Ledge>(root);
  Put<Landscape>(root);
  for (const float x : {-18.f, -13.f, -6.5f, 1.5f, 7.6f, 14.f, 20.f}) {
    // The sine varies the size between 0.7 and 1.3 without a random stream.
    Put<Crystals>(root, {x, kFloorY, 7}, 1 + 0.3f * std::sin(x * 3));
  }
  Put<Ribs>(root, {3.4f, kFloorY, 7.5f});
  // Both clouds hang between the mountain and the far range, and drift opposite ways at different
  // paces.
  Drift(PutFar<Cloud>(root, {-0.45f, 0.42f, 200}, 0.17f), 80, {7, 0, 0});
  Drift(PutFar<Cloud>(root, {0.75f, 0.3f, 210}, 0.14f), 95, {-7, 0, 0});
}

}  // namespace content::arenas
