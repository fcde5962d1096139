// A small old wizard: a tall starry hat, a big beard and a gold-hemmed robe.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

constexpr Finish kMagic = Finish(0xff7bf2).Glowing(0.8f);

void Head(MeshBuilder& m) {
  // The dip whitens all that lies behind z = -0.28, so one ball gives both the peach face and the
  // white hair around it.
  m.Ball(kPeach, {0, -0.08f, 0}, {0.57f, 0.5f, 0.48f}).Dip(kSnow, {0, 0, -0.28f}, {0, 0, 1});
  Eyes(m, {.at = {0.22f, 0}, .size = {0.135f, 0.15f}, .iris = 0xa455ff, .pupil = 0.74f});
  // The last point lies on x = 0, so the mirrored halves share the beard's tip.
  const Contour beard{{0.2f, -0.26f}, {0.62f, -0.08f}, {0.6f, -0.48f}, {0.24f, -0.64f}, {0, -0.86f}};
  m.Puff(kSnow, Smooth(Symmetric(beard)), -0.36f, 0.22f);
  Grin(m, {0, -0.36f}, 0.12f, 0.14f, false);
  // Past -90 a heading droops, as for the moustache; the eyebrows at -83 rise a little outwards.
  Leaf(m, kSnow.Outlined(0.45f), {0.02f, -0.27f, -0.6f}, -98, 0.38f, 0.085f).Mirror();
  Leaf(m, kSnow.Outlined(0), {0.1f, 0.19f, -0.49f}, -83, 0.34f, 0.05f).Mirror();
  m.Ball(Finish(0xff9d8a).Outlined(0), {0, -0.17f, -0.56f}, {0.11f, 0.095f, 0.12f});
  // The hat is built upright about its own origin, then tilted and set on the head as one, trims
  // included.
  m.Group([&] {
     m.Lathe(kSkin, Vec3(0), {{0, -0.04f}, {0.8f, -0.05f}, {0.83f, 0.01f}, {0.42f, 0.1f}})
         .Scale({1, 1, 0.78f});
     m.Lathe(kSkin, Vec3(0), {{0.48f, 0.04f}, {0.35f, 0.3f}, {0.23f, 0.5f}})
         .Dip(kPurple, {0, 0.2f, 0}, kDown);
     // The cone below ends open with a radius of 0.23 at y = 0.5. This tube starts lower and
     // wider, 0.26 at 0.42, and so covers the opening before it bends over.
     m.Tube(kSkin, {{0, 0.42f, 0, 0.26f}, {0.17f, 0.7f, 0, 0.125f}, {0.48f, 0.62f, 0, 0.035f}});
     m.Print(kCandle, Star({-0.05f, 0.38f}, 0.13f, 0.06f));
     m.Print(kGold, Rounded({0, 0.13f}, {0.09f, 0.07f}, 0.02f, 1));
     m.Puff(kCandle, Star({0.58f, 0.52f}, 0.16f, 0.08f), 0, 0.06f);
   })
      .Turn({7, 0, 5})
      .Move({0, 0.3f, 0});
}

void Body(MeshBuilder& m) {
  m.Lathe(kSkin, Vec3(0),
          {{0, -0.66f},
           {0.6f, -0.74f},
           {0.64f, -0.66f},
           {0.46f, -0.12f},
           {0.44f, 0.34f},
           {0.26f, 0.58f},
           {0, 0.62f}})
      .Scale({1, 1, 0.8f})
      .Dip(kPurple, {0, -0.04f, 0}, kDown)
      .Dip(kSkin, {0, -0.18f, 0}, kDown)
      .Dip(kGold, {0, -0.61f, 0}, kDown);
  m.Ball(kGold.Outlined(0), {0, -0.11f, -0.38f}, {0.13f, 0.13f, 0.05f});
  m.Print(kMagic, Circle({0, -0.11f}, 0.075f));
  // Two stars lie on the skirt, between sash and hem, and two on the chest, clear of the trims.
  for (const Vec2& at : {Vec2(-0.28f, -0.42f), Vec2(0.25f, -0.38f), Vec2(0.2f, 0.17f), Vec2(-0.2f, 0.2f)}) {
    m.Print(kCandle, Star(at, 0.1f, 0.045f));
  }
  // The cape hangs behind the body at z = 0.46. It is not smoothed, so its corners stay sharp.
  m.Puff(kPurple, Symmetric({{0.36f, 0.5f}, {0.62f, -0.1f}, {0.86f, -0.78f}, {0.3f, -0.9f}}), 0.46f, 0.07f);
}

void SleeveArm(MeshBuilder& m) {
  Arm(m, kSkin, 0.16f, 0.16f, 0.1f);
  // The profile is turned about y, and the roll then lays it along the arm, so heights become
  // distances from the shoulder. The hem's dip at y = 0.76 ends up at x = 0.76. The last point
  // folds back inwards to narrow the sleeve's mouth.
  m.Lathe(kSkin, Vec3(0), {{0.15f, 0.5f}, {0.2f, 0.63f}, {0.31f, 0.84f}, {0.1f, 0.82f}})
      .Dip(kGold, {0, 0.76f, 0}, kUp)
      .Roll(-90);
  Fist(m, kPeach, 0.74f);
  m.Puff(kMagic, Star({1.2f, 0.16f}, 0.2f, 0.075f, 4), -0.15f, 0.06f);
}

void SlipperLeg(MeshBuilder& m) {
  Leg(m, kSkin, 0.19f, 0.14f, 0.12f)
      .Dip(kSnow, {0, -0.5f, 0}, kDown)
      .Dip(kSkin, {0, -0.61f, 0}, kDown)
      .Dip(kSnow, {0, -0.72f, 0}, kDown);
  Foot(m, [&] {
    m.Tube(kPurple,
           {{-0.02f, -0.04f, 0, 0.2f}, {0.22f, -0.11f, -0.16f, 0.13f}, {0.42f, 0.1f, -0.24f, 0.03f}});
    m.Ball(kGold, {0.41f, 0.15f, -0.24f}, 0.07f);
  });
}

}  // namespace

HeroDesign Hex() {
  return {SkinType::black, {Head}, {Body}, {SleeveArm}, {SlipperLeg}};
}

}  // namespace content::heroes
