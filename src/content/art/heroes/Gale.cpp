// A stern owl: lamp eyes, swept tufts and long night-blue feathers.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

void Head(MeshBuilder& m) {
  m.Ball(kSkin, {0, -0.02f, 0}, {0.7f, 0.55f, 0.5f});
  // Each disc reaches 0.06 past the middle, so the pair overlaps and leaves no gap between the
  // eyes.
  m.Print(kSnow, Oval({0.28f, -0.05f}, {0.34f, 0.36f}, 14)).Mirror();
  Eyes(m, {.at = {0.29f, -0.01f},
           .size = {0.21f, 0.22f},
           .iris = 0xffb81f,
           .lid = 0.22f,
           .slant = 0.35f,
           .pupil = 0.82f});
  // The tip lies on x = 0, where the two halves meet in a point.
  m.Puff(kGold.Outlined(0.4f),
         Smooth(Symmetric({{0.11f, -0.06f}, {0.11f, -0.22f}, {0, -0.42f}, {0, -0.42f}})), -0.56f, 0.13f);
  m.Print(kNavy, {{0, 0.06f},
                  {0.2f, 0.26f},
                  {0.42f, 0.38f},
                  {0.2f, 0.47f},
                  {0, 0.5f},
                  {-0.2f, 0.47f},
                  {-0.42f, 0.38f},
                  {-0.2f, 0.26f}});
  // Headings count from straight up, and negative ones lean towards +x. The three pairs fan from
  // the tall ear tufts down to the cheeks.
  Spike(m, kNavy, {0.28f, 0.34f, -0.24f}, -38, 0.76f, 0.18f).Mirror();
  Spike(m, kSnow, {0.42f, 0.3f, -0.14f}, -60, 0.54f, 0.14f).Mirror();
  Spike(m, kSkin, {0.58f, -0.16f, 0}, -108, 0.3f, 0.14f).Mirror();
}

void Body(MeshBuilder& m) {
  Torso(m, kSkin, 0.47f, 0.53f);
  m.Print(kSnow, Oval({0, -0.14f}, {0.35f, 0.44f}, 14));
  // Marks in rows of two, one and two. Each is a V, 0.14 wide, drawn through three points about
  // `at`.
  for (const Vec2& at : {Vec2(-0.17f, -0.02f), Vec2(0.17f, -0.02f), Vec2(0, -0.16f), Vec2(-0.16f, -0.31f),
                         Vec2(0.16f, -0.31f)}) {
    m.Stroke(kNavy, {at + Vec2(-0.07f, 0.03f), at - Vec2(0, 0.04f), at + Vec2(0.07f, 0.03f)}, 0.04f);
  }
  // Headings 128, 154, 180, 206 and 232: a bib that fans evenly about straight down. The tail
  // below does the same with 158, 180 and 202.
  Leaf(m, kNavy, {0, 0.52f, -0.33f}, 128, 0.4f, 0.12f).Repeat(5, Vec3(0), {0, 0, 26});
  Leaf(m, kNavy, {0, -0.45f, 0.3f}, 158, 0.56f, 0.11f).Repeat(3, Vec3(0), {0, 0, 22});
}

void WingArm(MeshBuilder& m) {
  Arm(m, kSkin, 0.16f, 0.15f, 0.14f);
  // Navy feathers hang along the arm, and the next row swings from -142 to -92, nearly in line
  // with it, to form the wing tip. The small depth step keeps overlapping feathers out of one
  // plane.
  Leaf(m, kNavy, {0.24f, 0, 0.1f}, -176, 0.5f, 0.13f).Repeat(3, {0.2f, 0, 0.01f}, {0, 0, 9});
  Leaf(m, kNavy, {0.76f, 0, 0.13f}, -142, 0.66f, 0.14f).Repeat(3, {0.02f, 0, 0.01f}, {0, 0, 25});
  // A lower z brings these short white feathers in front of the navy ones.
  Leaf(m, kSnow, {0.3f, 0, 0.02f}, -170, 0.32f, 0.11f).Repeat(5, {0.14f, 0, 0}, {0, 0, 17});
}

void TalonLeg(MeshBuilder& m) {
  Leg(m, kSkin, 0.22f, 0.2f, 0.12f).Dip(kGold, {0, -0.7f, 0}, kDown);
  Leaf(m, kSnow, {-0.08f, -0.5f, -0.14f}, 152, 0.34f, 0.1f).Repeat(3, {0.08f, 0, -0.02f}, {0, 0, 28});
  Foot(m, [&] {
    // Toe and claw turn as one. The three copies stand at -42, 16 and 74 degrees, so the spread
    // centres on 16 and not on straight ahead.
    m.Group([&] {
       m.Cone(kGold, {0, -0.02f, 0, 0.075f}, {0, -0.1f, -0.24f, 0.1f});
       m.Cone(kNavy, {0, -0.11f, -0.32f, 0.06f}, {0, -0.23f, -0.43f, 0.015f});
     })
        .Turn({0, -42, 0})
        .Repeat(3, Vec3(0), {0, 58, 0});
  });
}

}  // namespace

HeroDesign Gale() {
  return {SkinType::blue_b, {Head}, {Body}, {WingArm}, {TalonLeg}};
}

}  // namespace content::heroes
