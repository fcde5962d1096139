// A toothy dinosaur: orange plates, cream belly and claws.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

// The whole head but for its crest, shared by the three variants; iris colour and lid set the
// mood.
void Face(MeshBuilder& m, Finish iris, float lid) {
  m.Ball(kSkin, {0, 0.04f, 0}, {0.56f, 0.56f, 0.5f});
  Eyes(m, {.at = {0.25f, 0.21f}, .size = {0.16f, 0.19f}, .iris = iris, .lid = lid, .slant = 0.35f});
  m.Group([&] {
    const Contour half{{0.22f, 0.04f}, {0.56f, -0.03f}, {0.69f, -0.24f}, {0.58f, -0.48f}, {0.24f, -0.6f}};
    m.Puff(kSkin, Smooth(Symmetric(half)), -0.26f, 0.46f).Dip(kCream, {0, -0.33f, 0}, kDown);
    // Cut keeps what lies below y = -0.22, a flat upper lip for the fangs to hang from.
    m.Print(kLine, Cut(Oval({0, -0.2f}, {0.52f, 0.28f}, 18), {0, -0.22f}, {0, -1}));
    m.Print(kPink, Oval({0, -0.41f}, {0.17f, 0.05f}, 8));
    for (const float x : {0.075f, 0.23f, 0.385f}) {
      // The outermost tooth, at 0.385, is shorter to fit the mouth's corner.
      Fangs(m, {x, -0.235f}, 0.07f, x < 0.3f ? 0.125f : 0.09f);
    }
    m.Print(kLine, Oval({0.14f, -0.08f}, {0.042f, 0.032f}, 6)).Mirror();
  });
}

void CrestHead(MeshBuilder& m) {
  Face(m, 0xffb020, 0.35f);
  Spike(m, kOrange, {0, 0.5f, 0}, 0, 0.52f, 0.2f);
  Spike(m, kOrange, {0.26f, 0.44f, 0.05f}, -33, 0.4f, 0.17f).Mirror();
  Spike(m, kOrange, {0.45f, 0.25f, 0.1f}, -64, 0.3f, 0.14f).Mirror();
}

void FrillHead(MeshBuilder& m) {
  Face(m, 0x3d8bff, 0);
  // Only the part above y = -0.1 is kept, so the frill does not hang over the body. At z = 0.2 it
  // stands behind the face, and its points reach 0.16 + 0.9 = 1.06, under the head's limit of 1.1.
  m.Puff(kOrange, Cut(Star({0, 0.16f}, 0.9f, 0.74f, 12), {0, -0.1f}, {0, 1}), 0.2f, 0.07f);
  m.Cone(kCream, {0.27f, 0.48f, -0.2f, 0.1f}, {0.4f, 0.78f, -0.3f, 0.025f}).Mirror();
}

void SailHead(MeshBuilder& m) {
  Face(m, 0xff4d5e, 0.6f);
  // Four plates at 8, -14, -36 and -58 degrees, each set further back, overlap into a sail.
  Leaf(m, kOrange, {0, 0.42f, -0.1f}, 8, 0.6f, 0.15f).Repeat(4, {0.03f, 0, 0.04f}, {0, 0, -22});
  Spike(m, kOrange, {0.48f, 0.15f, 0.1f}, -70, 0.3f, 0.13f).Mirror();
}

// The places are fixed numbers, not taken from kTailTip, so they must be matched by hand if the
// tail's shape changes.
void TailPlates(MeshBuilder& m) {
  Spike(m, kOrange, {0.58f, -0.36f, 0.38f}, 5, 0.26f, 0.11f);
  Spike(m, kOrange, {0.78f, -0.33f, 0.38f}, 25, 0.22f, 0.09f);
}

void PlatedBody(MeshBuilder& m) {
  Torso(m, kSkin, 0.44f, 0.52f);
  BellyPlates(m, kCream, 0xe8b968);
  Tail(m);
  TailPlates(m);
}

void ClubTailBody(MeshBuilder& m) {
  Torso(m, kSkin, 0.45f, 0.55f);
  BellyPlates(m, kOrange, kCream);
  Tail(m);
  m.Ball(kOrange, kTailTip, 0.16f);
  // Starts inside the club, whose radius is 0.16, so no gap shows. Pivoting about the tip puts the
  // four spikes at 40, -22, -84 and -146 degrees around its outer side.
  Spike(m, kCream, kTailTip + Vec3(0, 0.12f, 0), 0, 0.17f, 0.07f)
      .About(kTailTip)
      .Roll(40)
      .Repeat(4, Vec3(0), {0, 0, -62});
}

void CaveBody(MeshBuilder& m) {
  // The hide's edge is slanted: orange fills y < 0.05 + 0.7x, so it is at 0.33 where x = 0.4 and
  // at -0.23 where x = -0.4. The spots below have their centres on the orange side.
  Torso(m, kSkin, 0.46f, 0.52f).Dip(kOrange, {0, 0.05f, 0}, {0.7f, -1, 0});
  for (const Vec2& spot : {Vec2(0.25f, 0.03f), Vec2(-0.02f, -0.16f), Vec2(0.27f, -0.3f), Vec2(-0.26f, -0.34f),
                           Vec2(0.02f, -0.47f)}) {
    m.Print(0x6b3a22, Circle(spot, 0.075f, 5));
  }
  Tail(m);
  TailPlates(m);
}

// The base of the three arms, and not a variant itself. Its ball forms the hand, to which the
// callers add claws.
void ScalyArm(MeshBuilder& m) {
  Arm(m, kSkin, 0.17f, 0.15f, 0.17f);
  m.Ball(kSkin, {0.95f, 0, 0}, 0.22f);
}

void ClawArm(MeshBuilder& m) {
  ScalyArm(m);
  m.Print(kOrange, Circle({0.94f, 0}, 0.1f));
  Claws(m, kCream, 0.27f);
  Spike(m, kOrange, {0.62f, 0.1f, 0}, 12, 0.2f, 0.1f);
}

void PlatedArm(MeshBuilder& m) {
  ScalyArm(m);
  Claws(m, kCream, 0.22f);
  Spike(m, kOrange, {0.26f, -0.1f, 0}, 170, 0.23f, 0.11f).Repeat(3, {0.22f, 0, 0});
}

void BoneArm(MeshBuilder& m) {
  ScalyArm(m);
  Claws(m, kOrange, 0.3f);
  Cuff(m, kCream, 0.68f, 0.21f, 0.06f);
  // A half turn about the arm's axis puts the second spike below the arm; Mirror would flip it in
  // x instead.
  Spike(m, kCream, {0.68f, 0.17f, 0}, 0, 0.17f, 0.07f).About({0.68f, 0, 0}).Repeat(2, Vec3(0), {0, 0, 180});
}

void StompLeg(MeshBuilder& m) {
  Leg(m, kSkin, 0.25f, 0.2f, 0.19f);
  m.Print(kOrange, Circle({0.08f, -0.25f}, 0.07f, 6));
  m.Print(kOrange, Circle({-0.02f, -0.68f}, 0.06f, 6));
  Paw(m, kCream, 0.12f);
}

void SpurLeg(MeshBuilder& m) {
  Leg(m, kSkin, 0.25f, 0.18f, 0.17f);
  // The step in x draws the roots inwards, from 0.13 to 0.1, as the leg gets thinner.
  Spike(m, kOrange, {0.13f, -0.28f, 0}, -80, 0.25f, 0.11f).Repeat(3, {-0.015f, -0.22f, 0});
  Paw(m, kCream, 0.18f);
}

void StripedLeg(MeshBuilder& m) {
  // The second dip restores the skin, which leaves one orange stripe from -0.55 to -0.68.
  Leg(m, kSkin, 0.25f, 0.2f, 0.19f).Dip(kOrange, {0, -0.55f, 0}, kDown).Dip(kSkin, {0, -0.68f, 0}, kDown);
  Paw(m, kOrange, 0.14f);
}

}  // namespace

HeroDesign Rex() {
  return {SkinType::green,
          {CrestHead, FrillHead, SailHead},
          {PlatedBody, ClubTailBody, CaveBody},
          {ClawArm, PlatedArm, BoneArm},
          {StompLeg, SpurLeg, StripedLeg}};
}

}  // namespace content::heroes
