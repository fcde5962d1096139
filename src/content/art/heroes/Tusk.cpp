// A prize-fighting bull: ivory horns, gold rings and dark hooves.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

constexpr Finish kHoof = 0x463552;
constexpr Finish kMuzzle = 0xffbfa6;

void Head(MeshBuilder& m) {
  m.Ball(kSkin, {0, 0.02f, 0}, {0.6f, 0.55f, 0.5f});
  Eyes(m, {.at = {0.25f, 0.13f}, .size = {0.16f, 0.18f}, .iris = 0xe2452f, .lid = 0.5f, .slant = 0.5f});
  // Inside a group Print projects onto what that group already holds, so the nostrils land on the
  // muzzle ball, which has to come first, and not on the head behind it.
  m.Group([&] {
    m.Ball(kMuzzle.Outlined(0.7f), {0, -0.3f, -0.32f}, {0.47f, 0.29f, 0.32f});
    m.Print(kLine, Oval({0.17f, -0.22f}, {0.06f, 0.075f}, 8)).Mirror();
    Smile(m, {0, -0.35f}, 0.33f, 0.11f);
  });
  m.Hoop(kGold.Outlined(0.5f), {0, -0.42f, -0.62f}, 0.19f, 0.042f).Turn({-72, 0, 0});
  m.Tube(kCream, {{0.42f, 0.3f, 0, 0.17f}, {0.82f, 0.44f, -0.04f, 0.14f}, {0.86f, 0.92f, -0.08f, 0.03f}})
      .Mirror();
  // The ear is built before its print, and the group lets one Mirror serve both.
  m.Group([&] {
     Leaf(m, kSkin, {0.5f, 0.06f, 0}, -106, 0.42f, 0.14f);
     m.Print(kMuzzle, Oval({0.76f, -0.015f}, {0.1f, 0.06f}, 6));
   }).Mirror();
  Leaf(m, kHoof, {0, 0.42f, -0.3f}, 42, 0.3f, 0.11f).Repeat(3, {0, 0, -0.01f}, {0, 0, -42});
}

void Body(MeshBuilder& m) {
  Torso(m, kSkin, 0.58f, 0.42f).Dip(kGold, {0, -0.2f, 0}, kDown).Dip(kRed, {0, -0.3f, 0}, kDown);
  m.Stroke(kRed, {{-0.32f, 0.46f}, {0, 0.3f}, {0.32f, 0.46f}}, 0.09f);
  m.Lathe(kGold.Outlined(0.6f), {0, -0.04f, -0.44f}, {{0.17f, 0}, {0.13f, 0.06f}, {0.11f, 0.22f}, {0, 0.3f}});
  // Shows below the lathed shape, whose closed bottom is at y = -0.04: this ball reaches down to
  // -0.06 - 0.05 = -0.11.
  m.Ball(kHoof, {0, -0.06f, -0.48f}, 0.05f);
  m.Tube(kSkin, {{-0.2f, -0.4f, 0.25f, 0.05f}, {-0.62f, -0.44f, 0.3f, 0.045f}, {-0.8f, -0.24f, 0.3f, 0.04f}});
  Leaf(m, kHoof, {-0.78f, -0.28f, 0.3f}, 20, 0.28f, 0.1f);
}

/// Stands on y = 0, with its cleft to the front.
Piece Hoof(MeshBuilder& m) {
  // Grouped so that the callers place the hoof and its print as one piece. The print needs a
  // surface under it, so it comes second.
  return m.Group([&] {
    m.Lathe(kHoof, Vec3(0), {{0.24f, 0}, {0.29f, 0.05f}, {0.23f, 0.32f}, {0, 0.36f}});
    m.Print(kLine, {{-0.05f, 0.01f}, {0.05f, 0.01f}, {0, 0.22f}});
  });
}

void HoofArm(MeshBuilder& m) {
  Arm(m, kSkin, 0.24f, 0.18f, 0.2f);
  Cuff(m, kGold, 0.78f, 0.26f, 0.07f);
  // The hoof is built standing at the origin, so it is scaled and rolled there before it moves out
  // along the arm.
  Hoof(m).Scale(0.92f).Roll(90).Move({1.17f, 0, 0});
}

void HoofLeg(MeshBuilder& m) {
  Leg(m, kSkin, 0.24f, 0.18f, 0.18f);
  Foot(m, [&] {
    Hoof(m).Turn({0, 22, 0}).Move({0, -0.24f, 0});
    m.Lathe(kCream, Vec3(0), {{0.2f, 0.02f}, {0.3f, 0.07f}, {0.18f, 0.28f}}, 5);
  });
}

}  // namespace

HeroDesign Tusk() {
  return {SkinType::brown, {Head}, {Body}, {HoofArm}, {HoofLeg}};
}

}  // namespace content::heroes
