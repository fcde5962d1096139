// A star-eyed space explorer: a domed helmet, white pressure gear and a jet pack.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

constexpr Finish kGlass = Finish(0x222c6e).Glowing(0.4f);
constexpr Finish kMint = Finish(0x8cf5c8).Glowing(0.6f);

void Head(MeshBuilder& m) {
  m.Ball(kSnow, {0, 0.05f, 0}, {0.68f, 0.64f, 0.56f});
  // The visor is built up from large to small, as a later print covers an earlier one. The skin
  // colour shows as a rim of 0.06 around the glass, and the glowing face sits a little lower
  // inside it.
  m.Print(kSkin, Oval({0, 0.03f}, {0.57f, 0.5f}, 20));
  m.Print(kGlass, Oval({0, 0.03f}, {0.51f, 0.44f}, 20));
  m.Print(kMint, Oval({0, -0.05f}, {0.41f, 0.32f}, 18));
  for (const float x : {-0.17f, 0.17f}) {
    m.Print(kLine, Oval({x, 0}, {0.11f, 0.14f}));
    // Both highlights shift towards -x, as if lit from one side, which Mirror would not give.
    m.Print(kCandle, Star({x - 0.01f, 0.02f}, 0.09f, 0.034f, 4));
  }
  Grin(m, {0, -0.18f}, 0.09f, 0.11f, false);
  Cheeks(m, {0.26f, -0.18f});
  m.Stroke(kGlint, {{-0.39f, 0.17f}, {-0.29f, 0.31f}, {-0.14f, 0.38f}}, 0.05f);
  m.Drum(kSkin, {0.69f, 0.02f, 0}, 0.21f, 0.08f).Roll(90).Mirror();
  m.Drum(kGold, {0, -0.53f, 0}, 0.42f, 0.05f);
  m.Cone(kSteel, {0.72f, 0.15f, 0, 0.03f}, {0.76f, 0.72f, 0, 0.03f});
  // The aerial's star reaches 0.82 + 0.2 = 1.02, within the head's limit of 1.1.
  m.Puff(kCandle, Star({0.76f, 0.82f}, 0.2f, 0.1f), -0.03f, 0.07f);
  m.Puff(kSkin, Smooth(Symmetric({{0.07f, 0.86f}, {0.15f, 0.52f}})), 0, 0.34f);
}

void Body(MeshBuilder& m) {
  Torso(m, kSnow, 0.48f, 0.47f).Dip(kGold, {0, -0.2f, 0}, kDown).Dip(kSkin, {0, -0.3f, 0}, kDown);
  m.Print(kSkin, Rounded({0, 0.1f}, {0.26f, 0.19f}, 0.07f));
  m.Print(kNeon, Rounded({0, 0.17f}, {0.18f, 0.05f}, 0.03f, 1));
  m.Print(kRed, Circle({-0.12f, 0.02f}, 0.05f, 6));
  m.Print(kCandle, Circle({0, 0.02f}, 0.05f, 6));
  m.Print(kMint, Circle({0.12f, 0.02f}, 0.05f, 6));
  // One jet with its flame, built upright. The roll leans its top inwards so that the flame points
  // away from the legs. Mirror has to follow the move, or both jets would land on the same side.
  m.Group([&] {
     m.Lathe(kSteel, Vec3(0), {{0.11f, -0.3f}, {0.19f, -0.16f}, {0.19f, 0.2f}, {0, 0.5f}})
         .Dip(kRed, {0, -0.14f, 0}, kDown);
     Flame(m, {0, -0.28f, 0}, 0.42f).Roll(180);
   })
      .Roll(14)
      .Move({0.6f, -0.04f, 0.32f})
      .Mirror();
}

void SuitArm(MeshBuilder& m) {
  // The negated direction paints the shoulder side, up to x = 0.3, and leaves the rest of the arm
  // white.
  Arm(m, kSnow, 0.2f, 0.17f, 0.17f).Dip(kSkin, {0.3f, 0, 0}, -kOutward);
  m.Print(kCandle, Star({0.19f, 0}, 0.1f, 0.045f));
  Cuff(m, kNeon, 0.72f, 0.22f);
  Fist(m, kSkin);
}

void MoonBootLeg(MeshBuilder& m) {
  Leg(m, kSnow, 0.21f, 0.19f, 0.19f);
  m.Drum(kNeon, {0, -0.68f, 0}, 0.24f, 0.045f);
  Foot(m, [&] {
    // The dip colours the boot's lowest part as a gold sole.
    m.Box(kSkin, {0, -0.02f, -0.07f}, {0.27f, 0.22f, 0.34f}, 0.18f).Dip(kGold, {0, -0.14f, 0}, kDown);
  });
}

}  // namespace

HeroDesign Nova() {
  return {SkinType::red_blue, {Head}, {Body}, {SuitArm}, {MoonBootLeg}};
}

}  // namespace content::heroes
