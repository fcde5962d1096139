// Banks of earth under turf, before the hills of the duel's meadow.
#include "content/maps/Setting.h"

namespace content::maps {
namespace {

void Pebbles(Cutouts& c, Vec2 centre, RandomStream& random) {
  const Vec2 at = centre + 0.28f * random.InsideUnitCircle();
  const Vec2 size = Vec2(0.3f, 0.2f) * random.Range(0.6f, 1.25f);
  if (random.Value() < 0.6f) {
    c.Fill(0x8a5236, Oval(at - Vec2(0, 0.07f), size * 1.05f, 9), 1);
    c.Fill({0xeab880, 0xd49a62}, Oval(at, size, 9), 2);
  } else {
    c.Fill(0x9a5e3c, Oval(at, size * 0.5f, 7), 1);
  }
}

void Turf(Cutouts& c, Vec2 at, RandomStream& random) {
  c.Face(kFaceZ);
  for (const float x : {-0.37f, 0.37f}) {
    c.Fill(0x35a549, Oval(at + Vec2(x, -kCapThickness), {0.37f, 0.27f}, 10), 3);
  }

  c.Face(kOrnamentZ);
  const Vec2 foot = at + Vec2(random.Range(-0.45f, 0.45f), -0.05f);
  for (const float lean : {-0.24f, 0.02f, 0.26f}) {
    c.Fill({0x6fdc5a, 0x2f9e50}, Placed({{-0.12f, 0}, {lean, 0.5f - std::abs(lean) / 2}, {0.12f, 0}}, foot));
  }
  if (random.Value() < 0.55f) {
    const Vec2 bloom = foot + Vec2(0.02f, random.Range(0.55f, 0.75f));
    c.Bar(0x2f9e50, {bloom.x - 0.025f, foot.y}, bloom + Vec2(0.025f, 0));
    c.Fill(random.Value() < 0.5f ? 0xffffff : 0xff8fb8, Smooth(Star(bloom, 0.27f, 0.1f)), 1);
    c.Fill(0xffc233, Circle(bloom, 0.07f), 2);
  }
}

void Vine(Cutouts& c, Vec2 at, RandomStream& random) {
  c.Face(kOrnamentZ);
  const Vec2 top = at + Vec2(random.Range(-0.4f, 0.4f), 0);
  const int leaves = random.Range(1, 6);
  c.Bar(0x2f9e68, top - Vec2(0.025f, 0.3f * float(leaves)), top + Vec2(0.025f, 0));
  for (int i = 1; i <= leaves; ++i) {
    const Vec2 side{i % 2 == 0 ? 1 : -1, 1};
    c.Fill({0x7fe070, 0x3fb45c},
           Placed({{0, 0.06f}, {0.22f, 0.07f}, {0.36f, -0.16f}, {0.08f, -0.15f}},
                  top - Vec2(0, 0.3f * float(i)), side),
           1);
  }
}

void AddHills(SceneObject& root, Rect bounds) {
  root.transform().SetLocalPosition({bounds.Centre().x, bounds.y - kFloorY, 0});
  // Mirrored, so that the mill does not stand behind the enemy.
  root.transform().SetLocalScale({-1, 1, 1});
  AddMeadowDistance(root);
}

}  // namespace

const Setting& Garden() {
  static const Setting setting{.cap = Finish(0x6fe052).Glowing(0.25f),
                               .rim = Finish(0xe6a862).Glowing(0.15f),
                               .face = {0xc9854c, 0x9a5c3e},
                               .pattern = Pebbles,
                               .onFloor = Turf,
                               .onCeiling = Vine,
                               .addBackdrop = AddHills};
  return setting;
}

}  // namespace content::maps
