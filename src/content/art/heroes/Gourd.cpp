// A pumpkin scarecrow: a candle-lit grin, straw, twigs and patched denim.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

constexpr Finish kStraw = Finish(0xf7d566).Glowing(0.2f);
constexpr Finish kDenim = 0x4573c9;
constexpr Finish kRind = Finish(0x4d1f2a).Glowing();

/// Five straws that fan out about `heading`.
Piece Straw(MeshBuilder& m, Vec3 root, float heading, float length) {
  // The first straw starts 60 degrees to one side, and steps of 30 bring the third onto `heading`.
  // For 180 they point at 120, 150, 180, 210 and 240.
  return Spike(m, kStraw, root, heading - 60, length, 0.06f).Repeat(5, Vec3(0), {0, 0, 30});
}

// The corners form a square tilted by about 11 degrees, so that it looks sewn on by hand; the thin
// four-pointed star is its stitch.
void Patch(MeshBuilder& m, Finish finish, Vec2 at) {
  m.Print(finish, {at + Vec2(-0.09f, 0.06f), at + Vec2(0.06f, 0.09f), at + Vec2(0.09f, -0.06f),
                   at + Vec2(-0.06f, -0.09f)});
  m.Print(kCream, Star(at, 0.06f, 0.018f, 4));
}

/// A hole in the rind, with the candle's light inside.
Piece Carve(MeshBuilder& m, const Contour& shape) {
  Contour lit;
  for (const Vec2& point : shape) {
    // Moves the point 0.04 straight towards the centre. A shape must have no point on its centre,
    // since a zero vector has no direction to normalize.
    lit.push_back(point - 0.04f * glm::normalize(point - Centre(shape)));
  }
  m.Print(kRind, shape);
  // The caller gets the lit piece alone, so a transform on the result would leave the rim behind.
  return m.Print(kCandle, lit);
}

void Head(MeshBuilder& m) {
  m.Lathe(kSkin, Vec3(0),
          {{0, -0.58f},
           {0.36f, -0.56f},
           {0.64f, -0.35f},
           {0.72f, -0.03f},
           {0.63f, 0.27f},
           {0.36f, 0.46f},
           {0, 0.44f}},
          8)
      .Turn({0, 22.5f, 0})
      .Scale({1, 1, 0.76f});
  // A loop rather than Mirror: Carve hands back just one of its two pieces, and the glint must sit
  // on the same side of both pupils.
  for (const float x : {-0.28f, 0.28f}) {
    Carve(m, Cut(Oval({x, -0.03f}, {0.19f, 0.28f}, 14), {x, -0.09f}, {0, 1}));
    m.Print(kRind, Oval({x * 0.92f, 0.04f}, {0.07f, 0.1f}, 8));
    m.Print(kGlint, Circle({x * 0.92f - 0.02f, 0.07f}, 0.03f, 6));
  }
  Carve(m, {{-0.48f, -0.13f},
            {-0.22f, -0.2f},
            {0, -0.21f},
            {0.22f, -0.2f},
            {0.48f, -0.13f},
            {0.37f, -0.34f},
            {0.2f, -0.44f},
            {0, -0.47f},
            {-0.2f, -0.44f},
            {-0.37f, -0.34f}});
  // Teeth are blocks of rind laid over the lit mouth, so they must come after Carve.
  m.Print(kRind, Rounded({0.15f, -0.25f}, {0.05f, 0.055f}, 0.015f, 1)).Mirror();
  m.Print(kRind, Rounded({0, -0.4f}, {0.05f, 0.05f}, 0.015f, 1));
  Spike(m, kStraw, {0.5f, 0.36f, -0.1f}, -100, 0.38f, 0.06f).Repeat(3, Vec3(0), {0, 0, -22}).Mirror();
  m.Group([&] {
     m.Lathe(kStraw, Vec3(0),
             {{0, -0.04f},
              {0.82f, -0.02f},
              {0.84f, 0.04f},
              {0.42f, 0.1f},
              {0.32f, 0.4f},
              {0.19f, 0.56f},
              {0, 0.6f}})
         .Scale({1, 1, 0.8f})
         .Dip(kDenim, {0, 0.11f, 0}, kUp)
         .Dip(kStraw, {0, 0.24f, 0}, kUp);
     Leaf(m, kLeaf, {0.26f, 0.18f, -0.24f}, -35, 0.42f, 0.12f);
   })
      .Turn({-4, 0, 9})
      .Move({-0.04f, 0.43f, 0});
}

void Body(MeshBuilder& m) {
  Torso(m, kSkin, 0.45f, 0.5f).Dip(kDenim, {0, -0.12f, 0}, kDown);
  m.Print(kDenim, Rounded({0, -0.02f}, {0.25f, 0.18f}, 0.04f, 1));
  m.Stroke(kDenim, {{0.18f, 0.1f}, {0.22f, 0.3f}, {0.26f, 0.48f}}, 0.1f).Mirror();
  m.Print(kGold, Circle({0.18f, 0.09f}, 0.05f)).Mirror();
  Patch(m, kRed, {0.16f, -0.33f});
  Patch(m, kLeaf, {-0.06f, -0.06f});
  Straw(m, {0, 0.5f, -0.33f}, 180, 0.3f);
  Spike(m, kStraw, {0.42f, -0.12f, 0}, -75, 0.28f, 0.06f).Repeat(3, Vec3(0), {0, 0, -25}).Mirror();
}

void TwigArm(MeshBuilder& m) {
  Arm(m, kWood, 0.075f, 0.075f, 0.075f);
  // The twig is too thin to fill a shoulder, so the sleeve starts at the origin with a radius of
  // 0.17 and gives the limb its round end.
  m.Tube(kSkin, {{0, 0, 0, 0.17f}, {0.33f, 0, 0, 0.17f}, {0.48f, 0, 0, 0.18f}, {0.6f, 0, 0, 0.19f}});
  Patch(m, kDenim, {0.26f, 0});
  Cuff(m, kRed, 0.7f, 0.19f, 0.035f);
  Straw(m, {0.7f, 0, -0.06f}, -90, 0.36f);
  // Twig fingers at -42, 0 and 42 degrees, with the middle one straight along the arm.
  m.Cone(kWood, {0.92f, 0, 0, 0.07f}, {1.24f, 0, 0, 0.05f}).Roll(-42).Repeat(3, Vec3(0), {0, 0, 42});
}

void DenimLeg(MeshBuilder& m) {
  Leg(m, kDenim, 0.21f, 0.19f, 0.17f).Dip(kSkin, {0, -0.6f, 0}, kDown);
  Patch(m, kRed, {0.02f, -0.3f});
  Straw(m, {0, -0.68f, -0.17f}, 180, 0.3f);
  // Glowing(0) makes an unlit copy of the rind colour for the sole; the constant keeps its glow.
  Foot(m, [&] { Shoe(m, kWood).Dip(kRind.Glowing(0), {0, -0.17f, 0}, kDown); });
}

}  // namespace

HeroDesign Gourd() {
  return {SkinType::orange, {Head}, {Body}, {TwigArm}, {DenimLeg}};
}

}  // namespace content::heroes
