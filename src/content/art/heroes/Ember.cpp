// A young dragon: gold horns and scales, purple wings and living flame.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

/// A ribbed wing that spreads towards +x from `root`; anchored there.
Piece Wing(MeshBuilder& m, Vec3 root, float span) {
  // The outline runs from x = 0 to x = 1, so `span` is the wing's length. Scaling comes before the
  // move, which keeps `root` itself unscaled: the head's wing, rooted at 0.5 with a span of 0.42,
  // reaches x = 0.92.
  return m
      .Group([&] {
        m.Puff(kPurple,
               {{0, 0.05f},
                {0.45f, 0.5f},
                {1, 0.3f},
                {0.8f, 0.1f},
                {0.84f, -0.2f},
                {0.58f, -0.14f},
                {0.46f, -0.4f},
                {0.28f, -0.2f},
                {0, -0.25f}},
               0, 0.06f);
        m.Stroke(0x5b2bab, {{0.45f, 0.42f}, {0.78f, -0.12f}}, 0.04f);
        m.Stroke(0x5b2bab, {{0.45f, 0.42f}, {0.46f, -0.3f}}, 0.04f);
      })
      .Scale(span)
      .Move(root);
}

void Head(MeshBuilder& m) {
  m.Ball(kSkin, Vec3(0), {0.6f, 0.55f, 0.5f});
  Eyes(m, {.at = {0.28f, 0.15f},
           .size = {0.175f, 0.2f},
           .iris = 0x2fd68a,
           .lid = 0.42f,
           .slant = 0.5f,
           .pupil = 0.72f});
  m.Group([&] {
    // Holds the +x side alone. Symmetric adds the other half before Smooth runs, so that the edges
    // across the middle are rounded too.
    const Contour half{{0.2f, 0}, {0.5f, -0.18f}, {0.4f, -0.48f}, {0.14f, -0.64f}};
    m.Puff(kSkin, Smooth(Symmetric(half)), -0.34f, 0.36f).Dip(kGold, {0, -0.33f, 0}, kDown);
    m.Stroke(kLine, {{0.07f, -0.16f}, {0.13f, -0.12f}}, 0.036f).Mirror();
    Grin(m, {0, -0.26f}, 0.33f, 0.24f, false);
    Fangs(m, {0.19f, -0.275f}, 0.06f, 0.13f);
  });
  m.Tube(kGold, {{0.33f, 0.38f, -0.05f, 0.13f}, {0.58f, 0.64f, 0, 0.1f}, {0.52f, 1.02f, 0.08f, 0.02f}})
      .Mirror();
  Wing(m, {0.5f, 0.06f, 0.05f}, 0.42f).Mirror();
  Flame(m, {0, 0.38f, -0.24f}, 0.7f);
}

void Body(MeshBuilder& m) {
  Torso(m, kSkin, 0.46f, 0.47f);
  BellyPlates(m, kGold, kOrange);
  // Mirror comes last, so that the second wing copies both the place and the droop of the first.
  Wing(m, {0.3f, 0.02f, 0.32f}, 0.95f).Roll(-10).Mirror();
  // Grouped so that the spike stays on the tail's tip while the two swing down together about a
  // point low on the body.
  m.Group([&] {
     Tail(m);
     Spike(m, kGold, kTailTip - Vec3(0.02f, 0.03f, 0.03f), -36, 0.3f, 0.16f);
   })
      .About({0, -0.36f, 0})
      .Roll(-24);
}

void FlameArm(MeshBuilder& m) {
  Arm(m, kSkin, 0.18f, 0.15f, 0.17f);
  Cuff(m, kGold, 0.7f, 0.21f, 0.06f);
  // A flame stands upright when built; the roll lays it almost along the arm, past the cuff at
  // 0.7.
  Flame(m, {0.78f, 0, 0.02f}, 0.7f).Roll(-80);
  Fist(m, kCandle.Glowing(0.6f).Outlined(0.4f), 0.75f);
}

void ClawLeg(MeshBuilder& m) {
  Leg(m, kSkin, 0.23f, 0.17f, 0.17f).Dip(kPurple, {0, -0.56f, 0}, kDown);
  Spike(m, kGold.Outlined(0), {0, -0.62f, -0.17f}, 0, 0.3f, 0.13f);
  Paw(m, kGold, 0.15f);
}

}  // namespace

HeroDesign Ember() {
  return {SkinType::red, {Head}, {Body}, {FlameArm}, {ClawLeg}};
}

}  // namespace content::heroes
