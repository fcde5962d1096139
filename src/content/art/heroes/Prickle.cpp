// A potted cactus: ribs, pale spines, pink flowers and terracotta.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

constexpr Finish kClay = 0xe8763f;

Piece Spine(MeshBuilder& m, Vec3 root, float heading) {
  return Spike(m, kCream.Outlined(0.7f), root, heading, 0.2f, 0.04f);
}

void Flower(MeshBuilder& m, Vec3 centre, float radius) {
  // Outlines suit large flowers only: the head's, at 0.36, gets one, while the arm's, at 0.16,
  // does not.
  const float outline = radius > 0.2f ? 1 : 0;
  Leaf(m, kPink.Glowing(0.3f).Outlined(outline), centre, 10, radius, radius * 0.42f)
      .Repeat(5, Vec3(0), {0, 0, 72});
  // The centre sits 0.07 further forward, so that the petals do not cover it.
  m.Ball(kGold.Outlined(0), centre - Vec3(0, 0, 0.07f), {radius * 0.3f, radius * 0.3f, 0.06f});
}

/// Stands on y = 0.
Piece Pot(MeshBuilder& m, float radius, float height) {
  // Both sizes scale with the arguments, so one shape serves as the body's tub and as a shoe. The
  // rim is wider than the wall's top, which is 0.9 of `radius`, and so it overhangs.
  return m.Group([&] {
    m.Lathe(kClay, Vec3(0), {{radius * 0.66f, 0}, {radius * 0.9f, height * 0.8f}});
    m.Drum(0xff9559, {0, height * 0.85f, 0}, radius, height * 0.15f);
  });
}

void Head(MeshBuilder& m) {
  m.Lathe(kSkin, Vec3(0),
          {{0, -0.58f},
           {0.42f, -0.5f},
           {0.59f, -0.2f},
           {0.6f, 0.22f},
           {0.5f, 0.54f},
           {0.28f, 0.73f},
           {0, 0.78f}},
          8)
      .Turn({0, 22.5f, 0})
      .Scale({1, 1, 0.82f});
  Eyes(m, {.at = {0.24f, 0.1f}, .size = {0.155f, 0.19f}, .iris = 0xd6479a, .pupil = 0.74f});
  Grin(m, {0, -0.19f}, 0.18f, 0.19f);
  Cheeks(m, {0.39f, -0.19f});
  m.Tube(kSkin, {{-0.48f, 0.14f, 0, 0.12f}, {-0.73f, 0.24f, 0, 0.13f}, {-0.78f, 0.52f, 0, 0.13f}});
  Spine(m, {0.55f, -0.2f, 0}, -105).Mirror();
  // The branch takes up the -x side, so from here on the spines are placed singly rather than
  // mirrored.
  Spine(m, {0.56f, 0.16f, 0}, -85);
  Spine(m, {-0.79f, 0.6f, 0}, 12);
  Spine(m, {-0.83f, 0.3f, 0}, 95);
  Spine(m, {-0.36f, 0.62f, 0}, 36);
  Spine(m, {-0.06f, 0.73f, 0}, 6);
  Flower(m, {0.38f, 0.68f, -0.3f}, 0.36f);
}

void Body(MeshBuilder& m) {
  // The profile ends open at y = -0.3 with a radius of 0.4. The pot's wall is wider than that
  // there, and so hides the edge; both are squashed by 0.8 to keep the fit.
  m.Lathe(kSkin, Vec3(0), {{0.4f, -0.3f}, {0.48f, 0.05f}, {0.45f, 0.36f}, {0.25f, 0.58f}, {0, 0.62f}}, 7)
      .Scale({1, 1, 0.8f});
  for (const Vec2& at : {Vec2(-0.2f, 0.25f), Vec2(0.02f, 0.08f), Vec2(0.22f, 0.27f)}) {
    m.Print(kCream, Star(at, 0.085f, 0.028f, 4));
  }
  Pot(m, 0.58f, 0.62f).Scale({1, 1, 0.8f}).Move({0, -0.68f, 0});
  for (const float x : {-0.22f, 0.f, 0.22f}) {
    // Four points turn an oval into a diamond. The exact test for zero holds, as the middle x is a
    // literal 0.
    m.Print(x == 0 ? kTeal : kCream, Oval({x, -0.44f}, {0.09f, 0.12f}, 4));
  }
}

void SpinyArm(MeshBuilder& m) {
  Arm(m, kSkin, 0.16f, 0.17f, 0.2f);
  m.Lathe(kSkin, {0.97f, 0, 0}, {{0, -0.25f}, {0.22f, -0.14f}, {0.25f, 0.08f}, {0, 0.26f}}, 4).Roll(-90);
  // The pivot is the hand's centre, so the five copies run round its end from straight up, by
  // straight out, to straight down.
  Spine(m, {0.97f, 0.2f, 0}, 0).About({0.97f, 0, 0}).Repeat(5, Vec3(0), {0, 0, -45});
  Spine(m, {0.32f, -0.13f, 0}, 180).Repeat(2, {0.3f, -0.02f, 0});
  Flower(m, {0.6f, 0.13f, -0.17f}, 0.16f);
}

void PottedLeg(MeshBuilder& m) {
  Leg(m, kSkin, 0.19f, 0.18f, 0.19f);
  Spine(m, {0.15f, -0.32f, 0}, -80).Repeat(2, {0, -0.24f, 0});
  Spine(m, {-0.15f, -0.52f, 0}, 85);
  m.Print(kCream, Star({0, -0.66f}, 0.07f, 0.025f, 4));
  // Pot stands on y = 0, so the move lowers its base to -0.24 below the foot's origin.
  Foot(m, [&] { Pot(m, 0.32f, 0.44f).Move({0, -0.24f, 0}); });
}

}  // namespace

HeroDesign Prickle() {
  return {SkinType::green, {Head}, {Body}, {SpinyArm}, {PottedLeg}};
}

}  // namespace content::heroes
