// A plain jointed mannequin, which stands in for any hero that is missing.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

// Sits in an unnamed namespace, so that the Head and Body of other hero files can share the name
// without a clash at link time.
void Head(MeshBuilder& m) {
  m.Ball(kSkinPale, Vec3(0), {0.56f, 0.58f, 0.52f});
  m.Print(kLine, Oval({0.2f, 0.02f}, {0.06f, 0.1f})).Mirror();
  Smile(m, {0, -0.2f}, 0.15f, 0.07f);
  Cheeks(m, {0.33f, -0.15f});
}

void Body(MeshBuilder& m) {
  Torso(m, kSkinPale, 0.46f, 0.4f).Dip(kSkin, {0, -0.2f, 0}, kDown);
  m.Print(kSkinDark, Circle({0, 0.15f}, 0.15f, 12));
  m.Print(kCream, Circle({0, 0.15f}, 0.08f));
}

void JointedArm(MeshBuilder& m) {
  Arm(m, kSkinPale, 0.17f, 0.13f, 0.14f);
  // Centred on the elbow at x = 0.48, so that the joint shows where the arm bends.
  m.Ball(kSkin, {0.48f, 0, 0}, 0.17f);
  Fist(m, kSkin);
}

void JointedLeg(MeshBuilder& m) {
  Leg(m, kSkinPale, 0.2f, 0.15f, 0.15f);
  m.Ball(kSkin, {0, -0.48f, 0}, 0.19f);
  Foot(m, [&] { Shoe(m, kSkin); });
}

}  // namespace

// The four lists share one type, so the compiler would accept them in a wrong order: heads,
// bodies, arms, then legs.
HeroDesign Dummy() {
  return {SkinType::brown, {Head}, {Body}, {JointedArm}, {JointedLeg}};
}

}  // namespace content::heroes
