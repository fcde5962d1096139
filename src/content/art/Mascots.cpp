/*
 * Builds the three mascot figures as single posed meshes from simple solids, flat prints and
 * strokes. MascotMesh is the way in: it asks a cache for the mascot and hands it a callback that
 * runs the matching model function on a MeshBuilder, then builds the mesh. The model functions
 * just add pieces to that builder and keep no state. Each head is modelled about the origin inside
 * a Group and then put in place as one. The front is -z, so what must show before something else
 * has the lower z.
 */
#include "content/art/Mascots.h"

#include "content/art/Anatomy.h"
#include "content/art/kit/MeshCache.h"

namespace content {
namespace {

using namespace anatomy;

/// A Fist whose middle is at `at`, pointing `roll` degrees anticlockwise from +x.
Piece Hand(MeshBuilder& m, Finish finish, Vec3 at, float roll, float size = 0.8f) {
  // The fist is modelled at x 0.96, two limb lengths of the skeleton, so it rolls about that point
  // and moves by just the difference. For a middle at {1.04, -0.3, -0.32} the shift is {0.08,
  // -0.3, -0.32}.
  constexpr Vec3 kModelledAt{0.96f, 0, 0};
  return m.Group([&] { Fist(m, finish, size); }).About(kModelledAt).Roll(roll).Move(at - kModelledAt);
}

void Robot(MeshBuilder& m) {
  Flame(m, {0, -0.88f, 0}, 0.6f).Roll(180);
  m.Drum(kIron, {0, -0.88f, 0}, 0.24f, 0.09f);
  m.Ball(kSnow, {0, -0.38f, 0}, {0.52f, 0.52f, 0.42f}).Dip(kOrange, {0, -0.55f, 0}, kDown);
  m.Print(kTeal, Star({0, -0.28f}, 0.2f, 0.15f, 8));
  m.Print(kGlint, Circle({0, -0.28f}, 0.075f, 10));
  m.Group([&] {
     m.Box(kOrange, Vec3(0), {0.76f, 0.56f, 0.48f}, 0.34f);
     // The screen reaches forward to z -0.56 and the head box to -0.48, so the screen stands 0.08
     // proud of it.
     m.Box(kScreen, {0, -0.02f, -0.42f}, {0.58f, 0.39f, 0.14f}, 0.14f);
     // The face winks: the figure's right eye is this open oval and its left eye the stroke below,
     // so neither is mirrored.
     m.Print(kNeon, Oval({-0.25f, 0.08f}, {0.12f, 0.16f}, 16));
     m.Print(kGlint, Circle({-0.28f, 0.13f}, 0.05f));
     m.Stroke(kNeon, {{0.13f, 0.04f}, {0.25f, 0.13f}, {0.37f, 0.04f}}, 0.07f);
     m.Print(kNeon, Cut(Oval({0, -0.14f}, {0.17f, 0.16f}, 16), {0, -0.139f}, {0, -1}));
     Cheeks(m, {0.42f, -0.16f});
     m.Drum(kTeal, {0.8f, 0, 0}, 0.22f, 0.08f).Roll(90).Mirror();
     m.Cone(kSteel, {0, 0.5f, 0, 0.05f}, {0, 0.8f, 0, 0.05f});
     Leaf(m, kTeal, {0, 0.8f, 0}, -84, 0.5f, 0.09f).Mirror();
     m.Ball(kRed, {0, 0.81f, -0.03f}, 0.09f);
   })
      .Roll(-7)
      .Move({0, 0.56f, 0});

  m.Tube(kSteel, {{-0.4f, -0.25f, 0, 0.09f}, {-0.85f, -0.25f, -0.1f, 0.09f}, {-1.1f, 0.1f, -0.2f, 0.09f}});
  // The mirror that makes this the other hand turns its heading of 105 degrees into 75, and the
  // last roll of 30 brings it back to 105.
  Hand(m, kSnow, {-1.13f, 0.16f, -0.2f}, 105).Scale({-1, 1, 1}).Roll(30);
  m.Tube(kSteel, {{0.4f, -0.25f, 0, 0.09f}, {0.78f, -0.45f, -0.1f, 0.09f}, {1.02f, -0.3f, -0.3f, 0.09f}});
  // The tool is modelled upright about its grip, then leant over and moved to within 0.02 of the
  // last hand on each axis, so that the fist closes round the handle. Move the two together.
  m.Group([&] {
     m.Cone(kGold, {0, -0.36f, 0, 0.08f}, {0, 0.45f, 0, 0.08f});
     m.Tube(kGold, {{-0.15f, 0.76f, 0, 0.06f},
                    {-0.17f, 0.58f, 0, 0.09f},
                    {0, 0.46f, 0, 0.1f},
                    {0.17f, 0.58f, 0, 0.09f},
                    {0.15f, 0.76f, 0, 0.06f}});
   })
      .Roll(-14)
      .Move({1.06f, -0.28f, -0.3f});
  Hand(m, kSnow, {1.04f, -0.3f, -0.32f}, 10);
}

void Sage(MeshBuilder& m) {
  constexpr Finish kCloud = Finish(0xffffff).Glowing(0.45f);
  // Grouped so that one fade runs through all five balls, from y -0.9 down to -1.5.
  m.Group([&] {
     m.Ball(kCloud, {0, -1.05f, -0.35f}, {0.52f, 0.4f, 0.4f});
     m.Ball(kCloud, {0.58f, -0.98f, -0.2f}, {0.44f, 0.38f, 0.4f}).Mirror();
     m.Ball(kCloud, {1.05f, -1.02f, -0.05f}, {0.32f, 0.26f, 0.3f}).Mirror();
   }).Fade(0xb9d4ff, {0, -0.9f, 0}, {0, -1.5f, 0});
  m.Ball(kTeal, {0, -0.35f, 0.1f}, {0.68f, 0.62f, 0.45f});
  m.Cone(kTeal, {0.42f, -0.05f, 0, 0.17f}, {0.86f, -0.22f, -0.15f, 0.22f}).Mirror();
  Hand(m, kPeach, {-1.08f, -0.14f, -0.3f}, 0, 0.7f).Scale({-1, 1, 1});
  // At the hand's height, y -0.14, the staff is at x -1.11, so it runs through the fist at -1.08.
  m.Cone(kWood, {-1.08f, -0.9f, -0.25f, 0.05f}, {-1.14f, 0.7f, -0.25f, 0.06f});
  m.Puff(kCandle, Star({-1.15f, 0.88f}, 0.33f, 0.17f), -0.3f, 0.12f);
  // The open palm tops out at y -0.07 and the box, before its roll, starts at -0.08, so the gift
  // rests on the hand with a slight overlap.
  m.Ball(kPeach, {1.06f, -0.18f, -0.3f}, {0.22f, 0.11f, 0.18f});
  m.Group([&] {
     // A later dip paints over an earlier one: gold from x -0.06 outward, then red again from
     // 0.06, leaves a gold band 0.12 wide.
     m.Box(kRed, Vec3(0), {0.26f, 0.23f, 0.22f}, 0.05f)
         .Dip(kGold, {-0.06f, 0, 0}, kOutward)
         .Dip(kRed, {0.06f, 0, 0}, kOutward);
     Leaf(m, kGold, {0, 0.24f, -0.1f}, -58, 0.3f, 0.1f).Mirror();
   })
      .Roll(-8)
      .Move({1.1f, 0.15f, -0.3f});
  m.Group([&] {
     m.Ball(kPeach, Vec3(0), {0.58f, 0.58f, 0.5f});
     m.Stroke(kLine, {{0.13f, 0.04f}, {0.23f, 0.11f}, {0.33f, 0.04f}}, 0.05f).Mirror();
     Cheeks(m, {0.37f, -0.09f});
     m.Ball(kPeach, {0.58f, -0.06f, 0}, {0.12f, 0.18f, 0.08f}).Mirror();
     m.Ball(kCloud, {0.33f, -0.4f, -0.32f}, 0.25f).Mirror();
     m.Ball(kCloud, {0.16f, -0.68f, -0.4f}, 0.23f).Mirror();
     m.Ball(kCloud, {0, -0.43f, -0.42f}, {0.3f, 0.27f, 0.24f});
     Grin(m, {0, -0.27f}, 0.15f, 0.18f, false);
     Leaf(m, kCloud.Outlined(0.4f), {0.01f, -0.2f, -0.66f}, -96, 0.36f, 0.08f).Mirror();
     Leaf(m, kCloud.Outlined(0.4f), {0.1f, 0.31f, -0.46f}, -100, 0.46f, 0.085f).Mirror();
     m.Ball(Finish(0xffa98f).Outlined(0), {0, -0.08f, -0.56f}, 0.11f);
     m.Hoop(kCandle, {0, 0.8f, 0}, 0.36f, 0.05f).Turn({-20, 0, -6});
   }).Move({0, 0.52f, -0.05f});
}

void Fleer(MeshBuilder& m) {
  constexpr Finish kFright = 0xb79bff;
  // The dip is placed relative to `at` and comes before the roll, so the pale sole turns with the
  // boot.
  const auto boot = [&](Vec3 at, float roll) {
    m.Ball(kRed, at, {0.3f, 0.18f, 0.2f}).Dip(kSnow, at + Vec3(0, -0.08f, 0), kDown).Roll(roll);
  };
  m.Tube(kNavy,
         {{-0.05f, -0.55f, 0.1f, 0.16f}, {-0.42f, -0.92f, 0.1f, 0.14f}, {-0.85f, -0.72f, 0.1f, 0.13f}});
  boot({-0.97f, -0.8f, 0.1f}, -100);
  m.Tube(kNavy,
         {{0.05f, -0.55f, -0.1f, 0.16f}, {0.52f, -0.72f, -0.15f, 0.14f}, {0.66f, -1.15f, -0.15f, 0.13f}});
  boot({0.8f, -1.24f, -0.15f}, 22);
  // The order of the dips matters, as each repaints all that lies below its point. Gold from y
  // -0.1 and the shirt again from -0.22 leave a belt 0.12 deep, and navy takes over from -0.42.
  m.Ball(kFright, {0.04f, -0.28f, 0}, {0.4f, 0.5f, 0.34f})
      .Dip(kGold, {0, -0.1f, 0}, kDown)
      .Dip(kFright, {0, -0.22f, 0}, kDown)
      .Dip(kNavy, {0, -0.42f, 0}, kDown)
      .Roll(-14);
  m.Tube(kFright, {{0.3f, -0.08f, 0, 0.13f}, {0.8f, -0.12f, -0.1f, 0.12f}, {1.1f, 0.2f, -0.15f, 0.12f}});
  Hand(m, kSnow, {1.14f, 0.26f, -0.15f}, 55);
  m.Tube(kFright,
         {{-0.15f, -0.05f, 0, 0.13f}, {-0.55f, -0.12f, -0.1f, 0.12f}, {-0.76f, 0.12f, -0.15f, 0.12f}});
  Hand(m, kSnow, {-0.78f, 0.16f, -0.18f}, 0, 0.75f).Scale({-1, 1, 1});
  // The pole passes x -0.78 at the hand's height, y 0.16. The first and last points of the flag
  // lie on its line too.
  m.Cone(kWood, {-0.8f, -0.15f, -0.12f, 0.04f}, {-0.72f, 1.4f, -0.12f, 0.04f});
  m.Puff(kSnow.Glowing(0.6f),
         {{-0.73f, 1.36f},
          {-1, 1.44f},
          {-1.22f, 1.3f},
          {-1.48f, 1.34f},
          {-1.36f, 1.08f},
          {-1.48f, 0.84f},
          {-1.22f, 0.8f},
          {-1, 0.92f},
          {-0.75f, 0.86f}},
         -0.1f, 0.05f);
  m.Group([&] {
     m.Ball(kFright, Vec3(0), {0.62f, 0.58f, 0.5f});
     Eyes(m, {.at = {0.24f, 0.13f},
              .size = {0.19f, 0.23f},
              .iris = kLine,
              .lid = 0.2f,
              .slant = -0.5f,
              .pupil = 0.36f});
     m.Print(kLine, Rounded({0, -0.31f}, {0.23f, 0.14f}, 0.12f, 3));
     m.Print(kPink, Oval({0, -0.375f}, {0.12f, 0.05f}));
     m.Print(kGlint, Rounded({0, -0.215f}, {0.1f, 0.035f}, 0.02f));
     // Two crossed strips, at 35 and 125 degrees. The second lies 0.02 further forward, so that
     // their faces do not coincide.
     m.Group([&] {
        m.Box(kPeach.Outlined(0.3f), Vec3(0), {0.19f, 0.06f, 0.03f}, 0.03f)
            .Roll(35)
            .Repeat(2, {0, 0, -0.02f}, {0, 0, 90});
      }).Move({0.3f, 0.48f, -0.3f});
     Leaf(m, kPurple, {-0.05f, 0.5f, 0}, 20, 0.36f, 0.08f).Repeat(3, {-0.04f, 0, 0}, {0, 0, 24});
     // Turning about the head's middle, not the leaf's own root, carries the copy along the edge
     // of the head.
     Leaf(m, kNeon, {0.62f, 0.42f, -0.2f}, -42, 0.28f, 0.085f).About(Vec3(0)).Repeat(2, Vec3(0), {0, 0, -24});
   })
      .Roll(-8)
      .Move({0.2f, 0.62f, -0.05f});
  m.Ball(kSnow, {-0.5f, -1.32f, 0}, 0.17f);
  m.Ball(kSnow, {-0.76f, -1.36f, 0}, 0.12f);
  m.Ball(kSnow, {-1.06f, -1.34f, 0}, 0.08f);
}

}  // namespace

std::shared_ptr<const engine::Mesh> MascotMesh(Mascot mascot) {
  static MeshCache<Mascot> cache;
  return cache.Get(mascot, [mascot](MeshBuilder& m) {
    // In the order of Mascot, whose value is the index, so a new mascot needs its function at the
    // same place. For a value past the end `at` throws std::out_of_range.
    constexpr std::array kModels{Robot, Sage, Fleer};
    kModels.at(std::size_t(mascot))(m);
    return m.Build();
  });
}

}  // namespace content
