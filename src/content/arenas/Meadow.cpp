// A fairground ring of striped bumpers, on a summer hilltop.
#include <cmath>

#include "content/arenas/Scenery.h"
#include "engine/core/Random.h"
#include "framework/effects/Spinners.h"

namespace content::arenas {
namespace {

constexpr float kBumperRadius = 0.75f;
// The bumpers' middles lie this far out, which leaves their faces about level with the arena's
// inner faces at 9.
constexpr float kRing = kArenaHalfSize + kBumperRadius;
// Twelve bumpers, each 1.5 long, fill a side of 18 exactly. The count, `kBumperRadius` and the
// arena's size have to change together.
constexpr int kBumpersToASide = 12;

// The height of the near crest in picture units, within 0.09 of -0.7. The ridge and the trees on
// it both use it, so the trees follow when the curve changes.
float NearHills(float x) {
  return -0.7f + 0.07f * std::sin(x * 4.2f + 2.9f) + 0.02f * std::sin(x * 9);
}

// Stays within 0.075 of -0.47. It also sets the height of the mill in `AddMeadowDistance`.
float FarHills(float x) {
  return -0.47f + 0.06f * std::sin(x * 5.5f - 0.6f) + 0.015f * std::sin(x * 13);
}

void Bone(Cutouts& c, Vec2 at, float radians) {
  const Vec2 along = Vec2(std::cos(radians), std::sin(radians)) * 0.6f;
  // A quarter turn from `along` and a quarter of its length, so the shaft is 1.2 long and 0.3
  // wide, with a knob on each of its four corners.
  const Vec2 side = Vec2(-along.y, along.x) * 0.25f;
  c.FillAll({0xfff6e0, 0xe8cfa8},
            {{at - along - side, at - along + side, at + along + side, at + along - side},
             Circle(at - along - side, 0.21f, 10),
             Circle(at - along + side, 0.21f, 10),
             Circle(at + along - side, 0.21f, 10),
             Circle(at + along + side, 0.21f, 10)},
            4);
}

void Ground(Cutouts& c) {
  constexpr float kStripe = 3;
  // 48 stripes of 3 span x from -72 to 72. Comparing the remainder with 0 keeps them alternating
  // below zero, where an odd `i` gives -1.
  for (int i = -24; i < 24; ++i) {
    const Wash mown = i % 2 == 0 ? Wash(0x7fdc62, 0x8fe85e) : Wash(0x6ed05c, 0x78da52);
    c.Floor(mown, float(i) * kStripe, float(i + 1) * kStripe, kFloorFront, kFloorBack);
  }
  Cliff(c, {0xd08c4e, 0x7d4a3c});
  Fringe(c, 0x4fc44e, kFloorY, kFloorY - 0.55f, {0.6f, 0.4f}, 5, 4);
  Fringe(c, 0x96592f, kFloorY - 0.5f, kFloorY - 0.8f, {0.6f, 0.42f}, 5, 2);
  Stratum(c, 0xb06f42, kFloorY - 3.2f, 0.8f);
  Stratum(c, 0x8c5239, kFloorY - 7, 1.1f);
  Stratum(c, 0x6c3f38, kFloorY - 13, 1.5f);
  for (const float x : {-15.f, -5.5f, 3.f, 11.5f}) {
    Bone(c, {x, kFloorY - 4.8f + std::sin(x)}, x);
  }
  RandomStream random(3);
  // The rows spread out with depth. They lie about 2.2, 4.2, 6.5 and 9.1 below the floor, so the
  // first three are shallower than 7 and get the light colours and the rim below.
  for (float y = kFloorY - 2.2f; y > kFloorY - 24; y -= 1.6f + (kFloorY - y) / 6) {
    for (float x = -kDetailReach + random.Range(0.f, 3.f); x < kDetailReach; x += random.Range(2.6f, 6.f)) {
      // Braces fix the order of evaluation from left to right. Each draw moves the stream on, so
      // one added or removed here changes all the stones after it.
      const Vec2 at{x, y + random.Range(-0.6f, 0.6f)};
      const Vec2 size = Vec2(0.46f, 0.3f) * random.Range(0.55f, 1.4f);
      const bool isDeep = y < kFloorY - 7;
      c.Fill(isDeep ? Wash(0xb07a52, 0x96624a) : Wash(0xf0c088, 0xd9a06a), Oval(at, size, 10), 3);
      if (!isDeep) {
        // A slightly larger oval, set lower and one level behind, shows as a dark rim under the
        // stone.
        c.Fill(0x9a5e3c, Oval(at - Vec2(0, 0.1f), size * 1.06f, 10), 2);
      }
    }
  }
}

void FarTree(Cutouts& c, Vec2 foot, float size, Wash leaves) {
  // The trunk starts 0.4 of the tree's size below `foot`, so it is rooted in the slope and doesn't
  // hover over it.
  c.Bar(0x8f7a66, foot - Vec2(0.12f, 0.4f) * size, foot + Vec2(0.12f, 0.6f) * size, 1);
  c.Fill(leaves, Oval(foot + Vec2(0, 1.3f) * size, Vec2(0.8f, 0.95f) * size, 14), 2);
}

/// Lit from the left, under a cap of snow, and lost in haze at its foot.
void Peak(Cutouts& c, Vec2 top, float foot, int level, Wash lit, Wash shaded) {
  // Measures from the top in shares of the peak's height: y runs from 0 at the top to 1 at the
  // foot. A peak 0.56 high has its feet 0.476 to each side.
  const auto at = [&](float x, float y) { return top + Vec2(x * 0.85f, -y) * (top.y - foot); };
  c.Fill(lit, {top, at(0.1f, 1), at(-1, 1)}, level);
  c.Fill(shaded, {top, at(1, 1), at(0.1f, 1)}, level);
  c.FillAll(0xffffff, {{at(-0.1f, 0.2f), at(-0.27f, 0.27f), top, at(0.03f, 0.3f)}}, level + 1);
  c.FillAll(0xdfe2ff, {{at(0.11f, 0.19f), at(0.03f, 0.3f), top, at(0.25f, 0.25f)}}, level + 1);
}

void Landscape(Cutouts& c) {
  RandomStream random(11);
  // The layers run from 34 over 80 to 190 and then the sky. `Ridge` and `Land` cut each one off by
  // what the one before hides, so their order can't be changed.
  c.Layer(34);
  c.Ridge({0x8be07a, 0x4dba72}, NearHills, 0.06f, 0.14f);
  for (float x = -1.8f; x < 1.8f; x += random.Range(0.09f, 0.36f)) {
    // Each foot is a little below the crest, on the ridge's own face, which the trees cover
    // because they are drawn at higher levels.
    FarTree(c, {x, NearHills(x) - random.Range(0.02f, 0.11f)}, random.Range(0.03f, 0.045f),
            {0x5fcf72, 0x2f9e68});
  }
  c.Layer(80);
  c.Ridge({0xa5e8a6, 0x6fcfa6}, FarHills, 0.05f, 0.14f);
  for (float x = -1.3f; x < 1.3f; x += random.Range(0.05f, 0.26f)) {
    FarTree(c, {x, FarHills(x) - random.Range(0.005f, 0.06f)}, random.Range(0.014f, 0.022f),
            {0x7fd8a0, 0x58bd94});
  }
  c.Layer(190);
  for (int i = -4; i <= 4; ++i) {
    const float x = float(i) * 0.74f;
    // Goes through 0, 0.04 and 0.08. It lowers the back peaks and raises the front ones: at `i` =
    // 2 their tops are at -0.08 and -0.06, so the skyline doesn't repeat evenly.
    const float sag = 0.04f * float(std::abs(i) % 3);
    Peak(c, {x + 0.05f, 0.0f - sag}, -0.56f, 0, {0xb4a6f2, 0xcde6f6}, {0x968ce6, 0xbcd8f2});
    // `Peak` also uses the level above its own for the snow, so the front row starts at 2 to cover
    // the snow of the back row at 1.
    Peak(c, {x - 0.32f, -0.14f + sag}, -0.56f, 2, {0xaa9cf0, 0xcde6f6}, {0x8c82e0, 0xbcd8f2});
  }
  // Starts 0.01 above the feet of the peaks, to leave no slit under them.
  c.Land(0xc6e2f4, -0.55f);
  Sky(c, {{1.1f, 0x38a5ff}, {0.25f, 0x7fd2ff}, {-0.35f, 0xe2f8f4}});
  c.Fill(0xfffbd6, Circle({0.33f, 0.5f}, 0.115f, 36), 2);
  c.Fill({0x8fd4fa, 0xa9e2fa}, Circle({0.33f, 0.5f}, 0.165f, 36), 1);
}

void Cloud(Cutouts& c) {
  c.FillAll({0xffffff, 0xd9eeff}, CloudShape());
}

void Mill(Cutouts& c) {
  // The base reaches below the origin, so the mill stands in the hill instead of on a single line.
  c.Fill({0xfff6e0, 0xf2dcc0}, {{-0.3f, -0.2f}, {-0.18f, 0.9f}, {0.18f, 0.9f}, {0.3f, -0.2f}});
  c.Fill(0xdcc4b8, {{0.12f, -0.2f}, {0.08f, 0.9f}, {0.18f, 0.9f}, {0.3f, -0.2f}}, 1);
  c.Fill({0xff8a80, 0xe8606c}, {{-0.26f, 0.86f}, {0, 1.2f}, {0.26f, 0.86f}}, 2);
  c.Fill(0xa8785c, Rounded({-0.03f, 0.08f}, {0.075f, 0.15f}, 0.07f), 2);
}

void Sails(Cutouts& c) {
  for (const Vec2& out : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
    // `out` turned by a quarter, so one description of a blade serves all four directions. The
    // blades surround the origin because that is the point they spin about.
    const Vec2 side{-out.y, out.x};
    c.Fill(0xffffff, {out * 0.16f, out * 0.7f, out * 0.7f + side * 0.2f, out * 0.16f + side * 0.14f});
    c.Fill(0xa8785c, {side * 0.02f, side * -0.02f, out * 0.74f - side * 0.02f, out * 0.74f + side * 0.02f},
           1);
  }
  c.Fill(0xe8606c, Circle({0, 0}, 0.06f), 2);
}

void Balloon(Cutouts& c) {
  const Contour envelope =
      Smooth(Smooth(Symmetric({{0.6f, 1.1f}, {1.1f, 0.3f}, {0.7f, -0.6f}, {0.2f, -1.2f}})));
  int level = 0;
  // The same outline is laid over itself at three widths, each a level higher. What stays visible
  // of the wider ones makes the stripes: pink, white, then pink in the middle.
  for (const float width : {1.f, 0.68f, 0.26f}) {
    Contour gore = envelope;
    for (Vec2& point : gore) {
      point.x *= width;
    }
    c.Fill(level == 1 ? Wash(0xffffff, 0xffe9d0) : Wash(0xffb0b8, 0xf58aa4), gore, level);
    ++level;
  }
  c.Bar(0xa88c88, {-0.17f, -1.45f}, {-0.13f, -1.1f}, -1);
  c.Bar(0xa88c88, {0.13f, -1.45f}, {0.17f, -1.1f}, -1);
  c.Fill(0xc99a70, Rounded({0, -1.52f}, {0.22f, 0.15f}, 0.07f));
}

void Bumper(MeshBuilder& m, Finish finish) {
  // The profile runs from -0.75 to 0.75 along the axis, the same length that `AddRing` allows for
  // each bumper.
  m.Lathe(finish, Vec3(0),
          {{0.5f, -0.75f}, {0.67f, -0.6f}, {0.76f, -0.25f}, {0.76f, 0.25f}, {0.67f, 0.6f}, {0.5f, 0.75f}});
}

// `Put` takes the builder as a template argument, which leaves no place to pass a finish, so each
// colour has its own function.
void RedBumper(MeshBuilder& m) {
  Bumper(m, Finish(0xff5a64).Glowing(0.15f));
}

void WhiteBumper(MeshBuilder& m) {
  Bumper(m, kCream);
}

void Corner(MeshBuilder& m) {
  m.Ball(kGold, Vec3(0), 1.15f);
  m.Print(kGlint, Star({0, 0}, 0.66f, 0.32f));
  // The pole starts at a height of 1, inside the ball of radius 1.15, so the joint is hidden.
  m.Cone(kSnow, {0, 1, 0, 0.09f}, {0, 3.6f, 0, 0.09f});
  m.Puff(0x3d8bff, {{0.05f, 3.5f}, {1.9f, 2.95f}, {0.05f, 2.4f}}, 0, 0.08f);
}

void Bunting(Cutouts& c) {
  constexpr std::array kColors{0xffd23fu, 0xff7f9cu, 0xffffffu, 0x8fe85eu, 0xb78cffu};
  constexpr int kFlags = 7;
  // A hanging curve from (-3, 0) to (3, 0) that is lowest in the middle, at -1.1. Strings placed 6
  // apart therefore meet at their ends.
  const auto line = [](float share) { return Vec2(6 * share - 3, -4.4f * share * (1 - share)); };
  for (int i = 0; i < kFlags; ++i) {
    const Vec2 from = line(float(i) / kFlags);
    const Vec2 to = line(float(i + 1) / kFlags);
    const Vec2 along = to - from;
    c.Fill(0xffffff, {from, to, to + Vec2(0, 0.06f), from + Vec2(0, 0.06f)}, 1);
    // The tip hangs at a right angle to its piece of string: for a level piece, (along.y,
    // -along.x) points straight down. Seven flags share five colours, so the colours wrap round.
    c.Fill(kColors[i % kColors.size()],
           {from + along * 0.1f, to - along * 0.1f, from + along / 2.f + Vec2(along.y, -along.x) * 0.9f});
  }
}

void Tree(MeshBuilder& m) {
  m.Lathe(0xb07444, Vec3(0), {{0.5f, 0}, {0.3f, 0.5f}, {0.26f, 2.2f}});
  constexpr Finish kCrown = Finish(0x5ed05a).Glowing(0.15f);
  // The crown's lowest point is 3.5 - 1.3 = 2.2, just where the trunk ends.
  m.Ball(kCrown, {0, 3.5f, 0}, {1.35f, 1.3f, 1});
  m.Ball(kCrown, {1, 2.6f, -0.2f}, 0.9f).Mirror();
  for (const Vec2& apple : {Vec2(-1.1f, 2.6f), Vec2(0.3f, 3.9f), Vec2(0.9f, 2.75f), Vec2(-0.45f, 3.3f)}) {
    m.Print(kRed, Circle(apple, 0.16f));
  }
}

void Bush(MeshBuilder& m) {
  m.Ball(0x47bd5c, {0, 0.3f, 0}, {0.8f, 0.8f, 0.6f});
  m.Ball(0x47bd5c, {0.85f, 0.15f, -0.1f}, 0.55f).Mirror();
  for (const Vec2& bloom : {Vec2(-0.85f, 0.35f), Vec2(0.15f, 0.7f), Vec2(0.85f, 0.3f)}) {
    m.Print(kGlint, Star(bloom, 0.17f, 0.1f));
  }
}

void Fence(Cutouts& c) {
  // A little before the back edge of the floor, so the posts stand on it.
  c.Face(kFloorBack - 0.2f);
  for (const float y : {0.35f, 0.85f}) {
    c.Band(0xdfe0ee, kFloorY + y + 0.16f, kFloorY + y);
  }
  for (float x = -kDetailReach - 3; x < kDetailReach + 3; x += 0.9f) {
    c.Bar({0xffffff, 0xeeeef6}, {x - 0.18f, kFloorY}, {x + 0.18f, kFloorY + 1.2f}, 1);
    c.Fill(0xffffff, {{x - 0.18f, kFloorY + 1.2f}, {x, kFloorY + 1.45f}, {x + 0.18f, kFloorY + 1.2f}}, 1);
  }
}

void Flowers(Cutouts& c) {
  constexpr std::array kPetals{0xffffffu, 0xffa8c8u, 0xfff08au};
  RandomStream random(6);
  for (float x = -kDetailReach; x < kDetailReach; x += random.Range(0.7f, 1.7f)) {
    // Each plant has its own depth, behind the fight at z = 0 and well before the back of the
    // floor.
    c.Face(random.Range(1.5f, 6.f));
    const Vec2 foot{x, kFloorY};
    for (const float lean : {-0.2f, 0.f, 0.2f}) {
      c.Fill(0x45b84f,
             {foot - Vec2(0.07f, 0), foot + Vec2(lean, 0.38f - std::abs(lean) / 2), foot + Vec2(0.07f, 0)});
    }
    // A `kind` beyond the petal colours leaves the plant with leaves only. The test also keeps
    // `at` within its range.
    if (const int kind = random.Range(0, 5); kind < std::ssize(kPetals)) {
      c.Fill(kPetals.at(kind), Smooth(Star(foot + Vec2(0, 0.42f), 0.24f, 0.09f)), 1);
      c.Fill(0xffb030, Circle(foot + Vec2(0, 0.42f), 0.06f, 6), 2);
    }
  }
}

void AddRing(SceneObject& root) {
  for (int i = 0; i < kBumpersToASide; ++i) {
    // The middle of each bumper: -8.25 for the first and 8.25 for the last, so their ends touch
    // the corners at -9 and 9.
    const float along = kBumperRadius * float(2 * i + 1) - kArenaHalfSize;
    const auto put = i % 2 == 0 ? Put<RedBumper> : Put<WhiteBumper>;
    put(root, {-kRing, along, 0}, 1);
    put(root, {kRing, along, 0}, 1);
    // A bumper's axis is upright, so those along the ceiling are turned to lie down.
    put(root, {along, kRing, 0}, 1).transform().SetLocalEulerAngles({0, 0, 90});
  }
  Put<Corner>(root, {-kRing, kRing, 0});
  Put<Corner>(root, {kRing, kRing, 0});
  for (const float x : {-6.f, 0.f, 6.f}) {
    // The three strings take 2.4, 3 and 3.6 seconds, so they don't swing in step.
    Loop(Put<Bunting>(root, {x, kArenaHalfSize + 0.2f, 1}), 3 + x / 10,
         {{.angles = {-4, 0, 0}}, {.angles = {-28, 0, 0}}});
  }
}

}  // namespace

void BuildMeadow(SceneObject& root) {
  AddRing(AddPaddedWalls(root));
  Put<Ground>(root);
  Put<Fence>(root);
  AddMeadowDistance(root);
  // Each entry holds x, depth and size, not a point. The height is that of the floor for all of
  // them.
  for (const Vec3& tree : {Vec3(-6.6f, 7, 1), Vec3(7.4f, 7.5f, 0.85f), Vec3(-14, 5, 1.2f),
                           Vec3(13.5f, 4, 1.3f), Vec3(-20, 7, 1), Vec3(19.5f, 7, 1)}) {
    Put<Tree>(root, {tree.x, kFloorY, tree.y}, tree.z);
  }
  Put<Flowers>(root);
  for (const float x : {-17.f, -11.5f, -4.2f, 2.f, 5.4f, 16.5f}) {
    // The sine only varies the size, between 0.8 and 1.2, and gives the same bushes each time.
    Put<Bush>(root, {x, kFloorY, 7.2f}, 1 + 0.2f * std::sin(x));
  }
}

// Needs nothing from the ring or the floor, so the view can be built under a root of its own.
void AddMeadowDistance(SceneObject& root) {
  Put<Landscape>(root);
  // At a depth of 76 the mill is just before the far hills at 80 and behind the near ones at 34.
  SceneObject& mill = PutFar<Mill>(root, {0.3f, FarHills(0.3f) - 0.02f, 76}, 0.15f);
  // A child of the mill, so it takes over the mill's place and size while it turns on its own.
  Put<Sails>(mill, {0, 0.86f, -0.15f}).Add<Tarvic::Framework::RotateFx>().speed = -32;
  Drift(PutFar<Balloon>(root, {-0.36f, 0.36f, 120}, 0.055f), 26, {1.2f, 2.2f, 0});
  // x, y, depth and size.
  for (const Vec4& cloud :
       {Vec4(-0.33f, 0.6f, 100, 0.17f), Vec4(0.45f, 0.33f, 150, 0.14f), Vec4(-0.55f, 0.08f, 220, 0.13f),
        Vec4(0.2f, 0.84f, 130, 0.11f), Vec4(0.85f, 0.7f, 90, 0.18f), Vec4(-0.9f, 0.95f, 110, 0.16f)}) {
    // The second argument grows with depth: 80 for the cloud at 100, and 104 for the one at 220.
    Drift(PutFar<Cloud>(root, Vec3(cloud), cloud.w), 60 + cloud.z / 5, {6, 0, 0});
  }
}

}  // namespace content::arenas
