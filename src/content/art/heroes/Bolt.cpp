// A wind-up tin robot: steel, red enamel and lit screens.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

// `x` is where the discs sit, so callers pass a little more than the head's half width, such as
// 0.66 for a head of 0.62. The roll turns each disc's axis from upright to sideways.
void EarBolts(MeshBuilder& m, float x) {
  m.Drum(kRed, {x, -0.02f, 0}, 0.2f, 0.08f).Roll(90).Mirror();
  m.Cone(kSteel, {x, -0.02f, 0, 0.075f}, {x + 0.14f, -0.02f, 0, 0.075f}).Mirror();
}

// A half-oval mouth with teeth, where later prints cover earlier ones. For y -0.33 the dark shape
// runs from -0.249 down to -0.44 and the teeth from -0.28 to -0.405, which leaves a dark lip all
// round. The bars share the lip's colour, so their ends vanish into it.
void Grille(MeshBuilder& m, float y) {
  m.Print(kLine, Cut(Oval({0, y + 0.08f}, {0.28f, 0.19f}, 16), {0, y + 0.081f}, {0, -1}));
  m.Print(kGlint, Cut(Oval({0, y + 0.08f}, {0.245f, 0.155f}, 16), {0, y + 0.05f}, {0, -1}));
  for (const float x : {-0.115f, 0.f, 0.115f}) {
    m.Stroke(kLine, {{x, y + 0.06f}, {x, y - 0.075f}}, 0.022f);
  }
}

void VisorHead(MeshBuilder& m) {
  m.Box(kSkin, {0, -0.03f, 0}, {0.62f, 0.52f, 0.46f}, 0.24f);
  m.Box(kScreen, {0, 0.08f, -0.42f}, {0.49f, 0.25f, 0.1f}, 0.1f);
  for (const float x : {-0.23f, 0.23f}) {
    // The cut direction takes its sideways part from x, so the trims slant in opposite ways and
    // the eyes mirror each other, lower towards the nose.
    m.Print(kNeon, Cut(Oval({x, 0.08f}, {0.14f, 0.18f}, 16), {x, 0.22f}, {x, -0.9f}));
    // Shifted the same way for both eyes, unlike the trims, as a reflection from one light would
    // be.
    m.Print(kGlint, Circle({x - 0.04f, 0.1f}, 0.05f));
  }
  Grille(m, -0.33f);
  EarBolts(m, 0.66f);
  m.Drum(kSteel, {0, 0.52f, 0}, 0.17f, 0.05f);
  m.Tube(kSteel, {{0, 0.5f, 0, 0.045f}, {0.02f, 0.7f, 0, 0.04f}, {0.1f, 0.88f, 0, 0.04f}});
  m.Ball(kRed.Glowing(0.4f), {0.11f, 0.92f, 0}, 0.15f);
}

void BulbHead(MeshBuilder& m) {
  m.Ball(kSkin, {0, -0.02f, 0}, {0.64f, 0.56f, 0.52f}).Dip(kSteel, {0, -0.2f, 0}, kDown);
  m.Ball(kScreen, {0, 0.11f, -0.36f}, {0.52f, 0.27f, 0.24f});
  m.Stroke(kNeon, {{0.1f, 0.04f}, {0.14f, 0.15f}, {0.22f, 0.19f}, {0.3f, 0.15f}, {0.34f, 0.04f}}, 0.075f)
      .Mirror();
  Grille(m, -0.34f);
  EarBolts(m, 0.65f);
  m.Drum(kSteel, {0, 0.57f, 0}, 0.13f, 0.08f);
  m.Ball(kCandle, {0, 0.84f, 0}, {0.22f, 0.24f, 0.22f});
  m.Stroke(kEmberGlow, {{-0.06f, 0.72f}, {-0.07f, 0.87f}, {0.07f, 0.87f}, {0.06f, 0.72f}}, 0.035f);
}

void GoggleHead(MeshBuilder& m) {
  m.Box(kSkin, {0, -0.04f, 0}, {0.58f, 0.5f, 0.44f}, 0.18f).Dip(kSteel, {0, -0.19f, 0}, kDown);
  // Each rim is 0.27 wide to either side of x 0.27, so the two just meet in the middle. The eyes,
  // at 0.17, leave 0.1 of gold showing round them.
  m.Ball(kGold.Outlined(0.4f), {0.27f, 0.13f, -0.43f}, {0.27f, 0.27f, 0.1f}).Mirror();
  Eyes(m, {.at = {0.27f, 0.13f}, .size = {0.17f, 0.17f}, .iris = kNeon});
  Grille(m, -0.35f);
  EarBolts(m, 0.62f);
  for (const Contour& half : Lightning({0.03f, 0.73f}, 0.36f)) {
    m.Puff(kCandle, half, 0, 0.07f);
  }
}

// The skin box reaches down to y -0.32 and the iron one up to -0.18, so they overlap behind the
// steel band and leave no gap at the waist.
void Chassis(MeshBuilder& m) {
  m.Box(kIron, {0, -0.42f, 0}, {0.36f, 0.24f, 0.28f}, 0.12f);
  m.Box(kSkin, {0, 0.12f, 0}, {0.48f, 0.44f, 0.36f}, 0.17f).Dip(kSteel, {0, -0.18f, 0}, kDown);
}

void BatteryBody(MeshBuilder& m) {
  Chassis(m);
  m.Print(kSteel, Rounded({0, 0.13f}, {0.3f, 0.26f}, 0.1f));
  m.Print(kLine, Rounded({0, 0.13f}, {0.255f, 0.215f}, 0.07f));
  for (const Contour& half : Lightning({0, 0.13f}, 0.19f)) {
    m.Print(kCandle, half);
  }
  // These sit at y -0.25, inside the steel band that Chassis paints from -0.18 down to -0.32.
  m.Print(kRed, Circle({0.24f, -0.25f}, 0.04f, 6)).Mirror();
}

void GaugeBody(MeshBuilder& m) {
  Torso(m, kSkin, 0.48f, 0.5f).Dip(kSteel, {0, -0.26f, 0}, kDown);
  m.Print(kLine, Circle({0, 0.08f}, 0.27f, 14));
  m.Print(kSnow, Circle({0, 0.08f}, 0.23f, 14));
  // The arc keeps about 0.16 from the dial's middle at {0, 0.08}, well inside the white face of
  // 0.23.
  m.Stroke(kTeal, {{-0.16f, 0.1f}, {-0.11f, 0.2f}, {0, 0.245f}}, 0.06f);
  m.Stroke(kRed, {{-0.02f, 0.03f}, {0.13f, 0.2f}}, 0.05f);
  for (const float x : {-0.22f, 0.f, 0.22f}) {
    m.Print(kIron, Circle({x, -0.38f}, 0.045f, 6));
  }
}

void ClockworkBody(MeshBuilder& m) {
  Chassis(m);
  m.Print(kGold, Star({0, 0.13f}, 0.27f, 0.2f, 8));
  m.Print(kLine, Circle({0, 0.13f}, 0.13f, 10));
  m.Print(kNeon, Circle({0, 0.13f}, 0.085f));
  // The winding key sticks out at the side, at z 0.3 and so towards the back. Its two lobes centre
  // on {0.8, -0.17}, just past the shaft's end.
  m.Cone(kGold, {0.3f, -0.1f, 0.3f, 0.05f}, {0.74f, -0.16f, 0.3f, 0.05f});
  m.Ball(kGold, {0.82f, -0.04f, 0.3f}, {0.13f, 0.14f, 0.06f}).Repeat(2, {-0.04f, -0.26f, 0});
}

// Common to all three arms, which lie along +x from the shoulder at the origin. Their tools start
// between x 0.86 and 0.89, so a change to the last cuff affects how each one joins.
void Sleeve(MeshBuilder& m) {
  Arm(m, kSteel, 0.11f, 0.11f, 0.11f);
  m.Ball(kSkin, {0.08f, 0, 0}, 0.22f);
  Cuff(m, kIron, 0.42f, 0.14f, 0.035f);
  Cuff(m, kSkin, 0.72f, 0.2f, 0.13f);
}

void PincerArm(MeshBuilder& m) {
  Sleeve(m);
  // One jaw is modelled above the arm. Turning it by 180 degrees about x, with the origin as the
  // pivot, puts the other at y -0.21 instead of flipping the jaw in place.
  m.Tube(kRed, {{0.88f, 0.04f, 0, 0.11f}, {1.04f, 0.21f, 0, 0.1f}, {1.27f, 0.11f, 0, 0.05f}})
      .About(Vec3(0))
      .Repeat(2, Vec3(0), {180, 0, 0});
}

void MagnetArm(MeshBuilder& m) {
  Sleeve(m);
  m.Tube(kRed, {{1.22f, 0.18f, 0, 0.095f},
                {1, 0.18f, 0, 0.095f},
                {0.89f, 0, 0, 0.095f},
                {1, -0.18f, 0, 0.095f},
                {1.22f, -0.18f, 0, 0.095f}})
      .Dip(kSnow, {1.16f, 0, 0}, kOutward);
}

void DrillArm(MeshBuilder& m) {
  Sleeve(m);
  // Turned as an upright cone, whose profile gives radius and height, and only then laid along the
  // arm. The dips come before the roll, so they measure height: red from 0.17 to 0.32 ends up at x
  // 1.03 to 1.18, and the tip at 1.38.
  m.Lathe(kGold, {0.86f, 0, 0}, {{0.2f, 0}, {0.25f, 0.06f}, {0.02f, 0.52f}})
      .Dip(kRed, {0, 0.17f, 0}, kUp)
      .Dip(kGold, {0, 0.32f, 0}, kUp)
      .Roll(-90);
}

// Common to all three legs, which hang down from the hip at the origin. The foot joint is two limb
// lengths below it, at y -0.96, where WheelLeg centres its wheel.
void Strut(MeshBuilder& m) {
  Leg(m, kSteel, 0.15f, 0.12f, 0.12f);
  m.Drum(kIron, {0, -0.3f, 0}, 0.16f, 0.035f).Repeat(2, {0, -0.15f, 0});
}

void BootLeg(MeshBuilder& m) {
  Strut(m);
  m.Drum(kSkin, {0, -0.74f, 0}, 0.21f, 0.14f);
  Foot(m, [&] {
    m.Box(kRed, {0, -0.09f, -0.08f}, {0.25f, 0.15f, 0.34f}, 0.11f).Dip(kSteel, {0, -0.16f, 0}, kDown);
  });
}

void RocketLeg(MeshBuilder& m) {
  Strut(m);
  // The profile's heights count from y -0.98, but the dip's point does not: red covers the lowest
  // 0.1.
  m.Lathe(kSkin, {0, -0.98f, 0}, {{0.24f, 0}, {0.28f, 0.06f}, {0.24f, 0.28f}, {0.13f, 0.42f}})
      .Dip(kRed, {0, -0.88f, 0}, kDown);
  Flame(m, {0, -0.9f, 0}, 0.4f).Roll(180);
}

void WheelLeg(MeshBuilder& m) {
  Strut(m);
  m.Drum(kSkin, {0, -0.66f, 0}, 0.19f, 0.1f);
  m.Ball(kIron, {0, -0.96f, 0}, {0.28f, 0.28f, 0.2f});
  m.Print(kRed, Circle({0, -0.96f}, 0.17f, 10));
  m.Print(kSteel, Circle({0, -0.96f}, 0.075f, 6));
}

}  // namespace

// Fields go by position: skin, heads, bodies, arms, legs. Variants are known by number in resource
// paths, so add new ones at the end of a list.
HeroDesign Bolt() {
  return {SkinType::blue,
          {VisorHead, BulbHead, GoggleHead},
          {BatteryBody, GaugeBody, ClockworkBody},
          {PincerArm, MagnetArm, DrillArm},
          {BootLeg, RocketLeg, WheelLeg}};
}

}  // namespace content::heroes
