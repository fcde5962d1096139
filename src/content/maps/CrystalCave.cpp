// Mossy rock in a cavern that a crystal lights from far behind.
#include "content/maps/Setting.h"
#include "content/theme/Sprites.h"
#include "engine/particles/ParticleSystem.h"

namespace content::maps {
namespace {

struct Gem {
  Wash lit;
  Wash shaded;
};

/// A prism that stands on `foot` and leans by `lean` for each unit of its height.
void Crystal(Cutouts& c, const Gem& gem, Vec2 foot, float height, float lean, int level) {
  // Leaning turns the whole prism, so its base stays square to its axis: with a lean of -0.5 and a
  // height of 2, the tip stands 2 up and 1 to the left.
  const auto at = [&](float x, float y) { return foot + Vec2(x + lean * y, y - lean * x) * height; };
  c.Fill(gem.lit, {at(0, 0), at(-0.11f, 0), at(-0.18f, 0.74f), at(0, 1)}, level);
  c.Fill(gem.shaded, {at(0, 0), at(0, 1), at(0.18f, 0.74f), at(0.11f, 0)}, level);
}

void Cluster(Cutouts& c, const Gem& gem, Vec2 foot, float height) {
  Crystal(c, gem, foot, height, 0.05f, 1);
  // The side crystals get a higher level than the tall one, so they cover its foot.
  Crystal(c, gem, foot - Vec2(0.1f * height, 0), 0.6f * height, -0.5f, 2);
  Crystal(c, gem, foot + Vec2(0.1f * height, 0), 0.5f * height, 0.6f, 2);
}

/// Hangs from `base` when `length` is negative.
Contour Spike(Vec2 base, float halfWidth, float length) {
  return Placed({{-1, 0}, {-0.42f, 0.52f}, {-0.14f, 0.96f}, {0, 1}, {0.14f, 0.96f}, {0.5f, 0.45f}, {1, 0}},
                base, {halfWidth, length});
}

void Boulders(Cutouts& c, Vec2 centre, RandomStream& random) {
  const Vec2 at = centre + 0.22f * random.InsideUnitCircle();
  // Of the draws, 14% give a crystal chip, 66% a boulder, and the remaining 20% leave the place
  // bare.
  if (const float draw = random.Value(); draw < 0.14f) {
    c.Fill(0xa8f8ff, Placed({{0, 0.26f}, {0, -0.26f}, {-0.18f, 0}}, at), 1);
    c.Fill(0x4fc8f0, Placed({{0, 0.26f}, {0, -0.26f}, {0.18f, 0}}, at), 1);
  } else if (draw < 0.8f) {
    const Vec2 size = Vec2(0.42f, 0.3f) * random.Range(0.55f, 1.15f);
    // Peeks out 0.08 below the lighter oval as its shadow.
    c.Fill(0x68409c, Oval(at - Vec2(0, 0.08f), size, 6), 1);
    c.Fill({0xb488e6, 0x9c6cd4}, Oval(at, size, 6), 2);
  }
}

void Moss(Cutouts& c, Vec2 at, RandomStream& random) {
  c.Face(kFaceZ);
  for (const float x : {-0.4f, 0.05f, 0.45f}) {
    // Centred on the cap's lower edge, so the moss hangs 0.15 to 0.42 below it.
    c.Fill(0x22b89c, Oval(at + Vec2(x, -kCapThickness), {0.2f, random.Range(0.15f, 0.42f)}, 8), 3);
  }

  c.Face(kOrnamentZ);
  const Vec2 foot = at + Vec2(random.Range(-0.3f, 0.3f), -0.1f);
  // A kind above 2 leaves the floor bare. The foot is 0.1 below the surface, so that what grows
  // there has no gap under it.
  if (const int kind = random.Range(0, 5); kind == 0) {
    Cluster(c, {{0xffd0f4, 0xff7fd0}, {0xf08ad8, 0xb850c0}}, foot, random.Range(0.9f, 1.4f));
  } else if (kind == 1) {
    Cluster(c, {{0xd0fcff, 0x62d8ff}, {0x7fd0ff, 0x4688e6}}, foot, random.Range(0.8f, 1.2f));
  } else if (kind == 2) {
    // The stalk ends at 0.45, past the cap's cut at 0.4, so the two overlap.
    c.Bar(0xd8e6ff, foot - Vec2(0.06f, 0), foot + Vec2(0.06f, 0.45f));
    c.Fill({0xffe49a, 0xff9a5c}, Cut(Circle(foot + Vec2(0, 0.4f), 0.28f, 12), foot + Vec2(0, 0.4f), {0, 1}),
           1);
  }
}

void Stalactite(Cutouts& c, Vec2 at, RandomStream& random) {
  c.Face(kOrnamentZ);
  // The base is 0.1 inside the ledge, so 0.4 to 1.4 of the spike shows.
  c.Fill({0x4a3496, 0x6a54bc},
         Spike(at + Vec2(random.Range(-0.3f, 0.3f), 0.1f), 0.38f, -random.Range(0.5f, 1.5f)));
}

/// One ring of the cavern: teeth from above and below that leave `gap` open on each side of the middle.
void Jaws(Cutouts& c, float z, float gap, std::uint32_t rock, const Gem& gem, RandomStream& random) {
  // Grows with depth as the view of a camera 34 before z 0 would: about 1.35 at z 12 and 3.35 at
  // 80, so teeth look alike in size. `gap` is not scaled, so farther rings seem narrower: 14 /
  // 1.35 is about 10, 17 / 3.35 about 5.
  const float scale = 1 + z / 34;
  const Vec2 reach = Vec2(22, 24) * scale;
  c.Face(z);
  for (const float side : {-1.f, 1.f}) {
    c.Bar(rock, {-reach.x, side * gap}, {reach.x, side * reach.y});
    for (float x = -reach.x; x < reach.x; x += scale * random.Range(1.4f, 2.8f)) {
      const Vec2 base{x, side * (gap + 0.1f)};
      // Crystals grow from the floor only; the ceiling gets spikes, whose length `-side` makes
      // negative so that they hang.
      if (side < 0 && random.Value() < 0.3f) {
        Cluster(c, gem, base - Vec2(0, 0.4f * scale), scale * random.Range(2.f, 3.6f));
      } else {
        c.Fill(rock, Spike(base, scale * random.Range(0.8f, 1.4f), -side * scale * random.Range(1.2f, 5.f)));
      }
    }
  }
}

void Cavern(Cutouts& c) {
  // One seeded stream runs through all three rings, so the cavern is the same on each run, and a
  // change to one ring's draws also alters the rings after it.
  RandomStream random(8);
  Jaws(c, 12, 14, 0x252470, {{0x8a62d8, 0x4a3496}, {0x6444b8, 0x30267c}}, random);
  Jaws(c, 36, 15, 0x29408f, {{0x58a8e6, 0x3058ac}, {0x3c80cc, 0x284494}}, random);
  Jaws(c, 80, 17, 0x2f60b0, {{0x6fd0ec, 0x3c84c4}, {0x4cacdc, 0x346cb4}}, random);
  c.Face(140);
  Cluster(c, {{0xc8fcf8, 0x62c8e6}, {0x8ce6f0, 0x4aa8d8}}, {0, -30}, 44);
  // Both bars have the same colour where they meet at y 0, so no seam shows.
  c.Bar({0x2f6cb8, 0x4cbcdc}, {-110, 0}, {110, 50});
  c.Bar({0x4cbcdc, 0x3c94cc}, {-110, -50}, {110, 0});
}

void AddCavern(SceneObject& root, const MapGrid& grid) {
  const Rect bounds = grid.Bounds();
  root.transform().SetLocalPosition({bounds.Centre(), 0});
  Put<Cavern>(root);
  SceneObject& motes = SceneObject::Create("Motes", root.transform());
  motes.transform().SetLocalPosition({0, 0, 5});
  // With 14 a second living 3 to 6 seconds, about 63 are in the air at once. Their size starts and
  // ends at 0, so none pops in or out, and dips halfway to twinkle.
  motes.Add<ParticleSystem>().style = {.looping = true,
                                       .rate = 14,
                                       .box = {bounds.Size() / 2.f, 3},
                                       .lifetime = {3, 6},
                                       .speed = {0.1f, 0.4f},
                                       .size = {0.25f, 0.55f},
                                       .colors = {Color::Hex(0xa8f8ff), Color::Hex(0xffd0f4)},
                                       .sizeOverLife = {0, 1, 0.5f, 1, 0},
                                       .sprite = sprites::Spark()};
}

}  // namespace

const Setting& CrystalCave() {
  static const Setting setting{.cap = Finish(0x52f0c0).Glowing(0.3f),
                               .rim = Finish(0xcc9cf4).Glowing(0.15f),
                               .face = {0x9460cc, 0x7448b0},
                               .pattern = Boulders,
                               .onFloor = Moss,
                               .onCeiling = Stalactite,
                               .addBackdrop = AddCavern};
  return setting;
}

}  // namespace content::maps
