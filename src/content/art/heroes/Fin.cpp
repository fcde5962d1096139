// A beach-going shark: tall fin, huge grin, swim ring and flippers.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

/// A fin that rises from `root` and sweeps towards +x; anchored at the root.
Piece SweptFin(MeshBuilder& m, Vec3 root, float height) {
  // The base lies on y = 0 and the tip at y = 1, so that `height` is a plain scale. About pins the
  // base before scaling, so the root lands where the caller asks and a later Roll swings the fin
  // about it.
  const Contour shape{{-0.46f, 0},   {-0.36f, 0.44f}, {-0.1f, 0.8f}, {0.36f, 1},
                      {0.25f, 0.6f}, {0.3f, 0.26f},   {0.46f, 0}};
  return m.Puff(kSkin, shape, 0, 0.12f).About(Vec3(0)).Scale(height).Move(root);
}

void Head(MeshBuilder& m) {
  const Contour half{{0.15f, 0.6f},  {0.44f, 0.44f},  {0.64f, 0.14f},
                     {0.72f, -0.2f}, {0.58f, -0.48f}, {0.22f, -0.6f}};
  m.Puff(kSkin, Smooth(Symmetric(half)), -0.04f, 0.56f).Dip(kSnow, {0, -0.03f, 0}, kDown);
  Eyes(m, {.at = {0.31f, 0.17f},
           .size = {0.15f, 0.17f},
           .iris = 0x1f6f8f,
           .lid = 0.4f,
           .slant = 0.45f,
           .pupil = 0.72f});
  m.Print(kLine, Oval({0.06f, 0.04f}, {0.02f, 0.028f}, 5)).Mirror();
  // Cut keeps the part below y = -0.11, which leaves a flat upper lip for the teeth to hang from.
  // Tongue and teeth follow, since they lie over the mouth.
  m.Print(kLine, Cut(Oval({0, -0.1f}, {0.53f, 0.39f}, 18), {0, -0.11f}, {0, -1}));
  m.Print(0xe8456b, Oval({0, -0.35f}, {0.24f, 0.09f}, 8));
  for (const float x : {0.08f, 0.245f, 0.41f}) {
    // The teeth at 0.08 and 0.245 are 0.15 long; the one at 0.41 is shorter, as the mouth narrows
    // there.
    Fangs(m, {x, -0.13f}, 0.078f, x < 0.4f ? 0.15f : 0.11f);
  }
  // A negative length makes the lower teeth point up.
  Fangs(m, {0.08f, -0.46f}, 0.065f, -0.1f);
  Fangs(m, {0.235f, -0.415f}, 0.06f, -0.1f);
  // Tops out at 0.44 + 0.64 = 1.08, just within the 1.1 that HeroDesign allows a head.
  SweptFin(m, {0, 0.44f, 0.05f}, 0.64f);
  SweptFin(m, {0.58f, -0.2f, 0.1f}, 0.36f).Roll(-88).Mirror();
}

void Body(MeshBuilder& m) {
  Torso(m, kSkin, 0.47f, 0.45f);
  m.Print(kSnow, Oval({0, 0}, {0.27f, 0.52f}, 12));
  m.Stroke(kSkinDark, {{0.31f, 0.16f}, {0.41f, 0.13f}}, 0.03f).Repeat(2, {0, -0.08f, 0}).Mirror();
  m.Group([&] {
     // Each dip repaints all that lies beyond its x, so they must run from low x to high. The ring
     // ends up red, white, red, white, red, with changes at -0.4, -0.15, 0.15 and 0.4.
     m.Hoop(kRed, Vec3(0), 0.5f, 0.15f)
         .Dip(kSnow, {-0.4f, 0, 0}, kOutward)
         .Dip(kRed, {-0.15f, 0, 0}, kOutward)
         .Dip(kSnow, {0.15f, 0, 0}, kOutward)
         .Dip(kRed, {0.4f, 0, 0}, kOutward);
   })
      .Scale({1, 1, 0.85f})
      .Turn({-10, 0, 5})
      .Move({0, -0.26f, 0});
  SweptFin(m, {0, -0.56f, 0.3f}, 0.42f).Roll(180);
}

void FlipperArm(MeshBuilder& m) {
  // The second dip takes back the skin colour past 0.7, which leaves an orange band from 0.56.
  Arm(m, kSkin, 0.17f, 0.16f, 0.17f).Dip(kOrange, {0.56f, 0, 0}, kOutward).Dip(kSkin, {0.7f, 0, 0}, kOutward);
  const Contour paddle{{0.66f, 0.15f},  {0.98f, 0.3f}, {1.32f, 0.08f},
                       {1.42f, -0.42f}, {1, -0.24f},   {0.66f, -0.15f}};
  m.Puff(kSkin, Smooth(paddle), 0, 0.17f).Dip(kSnow, {1, -0.1f, 0}, {-0.25f, -1, 0});
}

void FlipperLeg(MeshBuilder& m) {
  Leg(m, kSkin, 0.21f, 0.17f, 0.15f).Dip(kSnow, {0, -0.6f, 0}, kDown);
  Foot(m, [&] {
    m.Ball(kGold, {0, 0.04f, 0}, 0.19f);
    m.Group([&] {
       m.Puff(kGold,
              Symmetric({{0.14f, 0.1f}, {0.27f, -0.24f}, {0.37f, -0.56f}, {0.16f, -0.52f}, {0, -0.63f}}), 0,
              0.075f);
       m.Stroke(kOrange, {{0.06f, -0.18f}, {0.15f, -0.47f}}, 0.04f).Mirror();
     })
        .Turn({50, 0, 0})
        .Move({0, 0.12f, -0.08f});
  });
}

}  // namespace

HeroDesign Fin() {
  return {SkinType::blue, {Head}, {Body}, {FlipperArm}, {FlipperLeg}};
}

}  // namespace content::heroes
