// A scrappy chick: red comb, orange beak and feet, white wing tips.

#include "content/art/Anatomy.h"
#include "content/art/heroes/HeroDesign.h"

namespace content::heroes {
namespace {

using namespace anatomy;

// Shared by the three heads, which differ here in their eyes alone. It adds no skull, so the
// caller builds one first.
void Face(MeshBuilder& m, const EyeStyle& eyes) {
  Eyes(m, eyes);
  Cheeks(m, {0.43f, -0.22f});
  m.Ball(Finish(0xf06f1e).Outlined(0), {0, -0.29f, -0.48f}, {0.135f, 0.12f, 0.14f});
  m.Print(kLine, Oval({0, -0.27f}, {0.09f, 0.07f}, 8));
  m.Puff(kOrange.Outlined(0.35f), Smooth(Symmetric({{0.07f, -0.03f}, {0.27f, -0.2f}, {0.04f, -0.29f}})),
         -0.56f, 0.2f);
  Spike(m, kSkin, {0.52f, -0.14f, 0}, -96, 0.25f, 0.11f)
      .Repeat(2, {-0.06f, -0.14f, 0.02f}, {0, 0, -20})
      .Mirror();
}

// Returns the piece so that a head can dip it into a cap or a headband.
Piece Skull(MeshBuilder& m) {
  return m.Ball(kSkin, {0, -0.02f, 0}, {0.62f, 0.56f, 0.53f});
}

// The side feathers scale with `height`: at 0.56 they are 0.448 and 0.476 long. The slight
// differences in length and lean keep the comb ragged.
void Comb(MeshBuilder& m, float height) {
  Leaf(m, kRed, {0, 0.44f, -0.06f}, -4, height, 0.16f);
  Leaf(m, kRed, {-0.06f, 0.42f, 0}, 36, height * 0.8f, 0.14f);
  Leaf(m, kRed, {0.06f, 0.42f, 0}, -44, height * 0.85f, 0.14f);
}

void CombHead(MeshBuilder& m) {
  Skull(m);
  Face(m, {.at = {0.27f, 0.08f}, .size = {0.17f, 0.21f}, .iris = 0x8a4b22, .pupil = 0.76f});
  Comb(m, 0.56f);
}

void PilotHead(MeshBuilder& m) {
  Skull(m).Dip(kWood, {0, 0.27f, 0}, kUp);
  Face(m, {.at = {0.27f, 0.02f}, .size = {0.16f, 0.18f}, .iris = kTeal, .pupil = 0.74f});
  m.Ball(kSteel, {0.2f, 0.41f, -0.34f}, {0.19f, 0.16f, 0.1f}).Mirror();
  m.Print(kNeon, Oval({0.2f, 0.41f}, {0.13f, 0.1f}, 10)).Mirror();
  Comb(m, 0.5f);
}

void BrawlerHead(MeshBuilder& m) {
  // White above 0.25, then skin again above 0.39, leaves a headband between the two. The two white
  // leaves below are its loose ends.
  Skull(m).Dip(kSnow, {0, 0.25f, 0}, kUp).Dip(kSkin, {0, 0.39f, 0}, kUp);
  Face(m, {.at = {0.27f, 0.04f}, .size = {0.18f, 0.19f}, .iris = kRed, .lid = 0.55f, .slant = 0.45f});
  Leaf(m, kSnow, {0.5f, 0.3f, 0.1f}, -55, 0.42f, 0.09f).Repeat(2, {0, 0, 0.02f}, {0, 0, -35});
  // Takes the place of Comb with three spikes, at 32, 0 and -32 degrees.
  Spike(m, kRed, {-0.14f, 0.44f, 0}, 32, 0.48f, 0.14f).Repeat(3, {0.14f, 0, -0.02f}, {0, 0, -32});
}

// Three feathers to the +x side at -58, -80 and -102 degrees, each a little further back than the
// last.
void TailFeathers(MeshBuilder& m, Finish finish) {
  Leaf(m, finish, {0.3f, -0.36f, 0.25f}, -58, 0.56f, 0.11f).Repeat(3, {0, 0, 0.02f}, {0, 0, -22});
}

void FluffyBody(MeshBuilder& m) {
  Torso(m, kSkin, 0.44f, 0.56f);
  m.Print(kSnow, Star({0, -0.16f}, 0.37f, 0.3f, 9));
  Leaf(m, kRed.Outlined(0.5f), {0, 0.24f, -0.38f}, -90, 0.28f, 0.12f).Mirror();
  m.Ball(kRed.Outlined(0), {0, 0.24f, -0.43f}, 0.07f);
  TailFeathers(m, kSnow);
}

void EggBody(MeshBuilder& m) {
  Torso(m, kSkin, 0.44f, 0.56f).Dip(kSnow, {0, -0.12f, 0}, kDown);
  // The shell's jagged edge. Each triangle is 0.26 wide but they stand 0.24 apart, and their bases
  // lie 0.01 below the dip line at -0.12, so no skin shows through the joins.
  for (const float x : {-0.36f, -0.12f, 0.12f, 0.36f}) {
    m.Print(kSnow, {{x - 0.13f, -0.13f}, {x + 0.13f, -0.13f}, {x, 0.07f}});
  }
  m.Print(kTeal, Circle({-0.2f, -0.3f}, 0.06f, 6));
  m.Print(kTeal, Circle({0.16f, -0.4f}, 0.08f));
  m.Print(kPink, Circle({0.27f, -0.22f}, 0.045f, 6));
  TailFeathers(m, kSkin);
}

void ChampionBody(MeshBuilder& m) {
  // The white belt runs from -0.1 to -0.27, with red trunks below; the buckle at -0.18 sits on the
  // belt.
  Torso(m, kSkin, 0.48f, 0.5f).Dip(kSnow, {0, -0.1f, 0}, kDown).Dip(kRed, {0, -0.27f, 0}, kDown);
  m.Ball(kGold.Outlined(0.4f), {0, -0.18f, -0.36f}, {0.21f, 0.17f, 0.07f});
  m.Print(kRed, Star({0, -0.18f}, 0.11f, 0.05f));
  TailFeathers(m, kRed);
}

// Four feathers fan from the hand at -62, -91, -120 and -149 degrees, so they spread from outwards
// to nearly straight down.
void Wing(MeshBuilder& m, Finish tips, float length) {
  Arm(m, kSkin, 0.15f, 0.16f, 0.19f);
  Leaf(m, tips, {0.8f, 0.02f, 0.03f}, -62, length, 0.13f).Repeat(4, {-0.04f, -0.01f, 0.01f}, {0, 0, -29});
}

void WingArm(MeshBuilder& m) {
  Wing(m, kSnow, 0.52f);
}

void GlovedArm(MeshBuilder& m) {
  Arm(m, kSkin, 0.15f, 0.15f, 0.15f);
  // With no turn given, the three feathers hang parallel, at x = 0.24, 0.39 and 0.54.
  Leaf(m, kSnow, {0.24f, -0.04f, 0}, -150, 0.36f, 0.1f).Repeat(3, {0.15f, 0, 0.01f});
  Fist(m, kOrange);
}

void PlumeArm(MeshBuilder& m) {
  Wing(m, kRed, 0.58f);
  Cuff(m, kSnow, 0.68f, 0.21f);
}

void Drumstick(MeshBuilder& m) {
  Leg(m, kOrange, 0.08f, 0.085f, 0.08f);
  // The leg itself is thin, so this ball, from y = 0.17 down to -0.43, wraps the origin and gives
  // the round end that fits the hip.
  m.Ball(kSkin, {0, -0.13f, 0}, {0.23f, 0.3f, 0.22f});
}

// Toes at -58, 10 and 78 degrees, shared by the two barefoot legs.
void Toes(MeshBuilder& m) {
  Foot(m, [&] {
    m.Cone(kOrange, {0, -0.04f, 0, 0.09f}, {0, -0.16f, -0.33f, 0.085f})
        .Turn({0, -58, 0})
        .Repeat(3, Vec3(0), {0, 68, 0});
  });
}

void TwigLeg(MeshBuilder& m) {
  Drumstick(m);
  Toes(m);
}

void TrainerLeg(MeshBuilder& m) {
  Drumstick(m);
  m.Drum(kSnow, {0, -0.76f, 0}, 0.13f, 0.07f);
  Foot(m, [&] { Shoe(m, kRed).Dip(kSnow, {0, -0.13f, 0}, kDown); });
}

void SpurLeg(MeshBuilder& m) {
  Drumstick(m);
  Leaf(m, kSnow, {0, -0.6f, -0.05f}, 130, 0.28f, 0.09f).Repeat(3, Vec3(0), {0, 0, 50});
  Toes(m);
}

}  // namespace

HeroDesign Pip() {
  // The place in a list sets the part id: CombHead is head 1, PilotHead 2 and BrawlerHead 3. A new
  // order would change which part an id picks.
  return {SkinType::yellow,
          {CombHead, PilotHead, BrawlerHead},
          {FluffyBody, EggBody, ChampionBody},
          {WingArm, GlovedArm, PlumeArm},
          {TwigLeg, TrainerLeg, SpurLeg}};
}

}  // namespace content::heroes
