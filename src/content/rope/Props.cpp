/*
 * Models the rope mode's props out of simple solids, with one function to a prop, and hangs the
 * finished mesh on a new child object. AddProp asks a cache for the mesh and gives it a lambda,
 * which picks the function by the prop's enum value and runs it on a mesh builder. The functions
 * keep no state of their own. Some sizes come from shared constants, so that the drawing agrees
 * with the points and bodies that other code uses.
 */
#include "content/rope/Props.h"

#include <cmath>

#include "content/art/Models.h"
#include "content/art/Paints.h"
#include "content/art/kit/MeshCache.h"
#include "content/rope/Bodies.h"

namespace content::rope {

using namespace engine;
using namespace contour;
using namespace paint;

namespace {

constexpr Finish kHemp = Finish(0xf5d69a).Glowing(0.3f).Outlined(0.7f);
constexpr Finish kGunmetal = Finish(0x4d4a7d).Glowing(0.15f);

void Hook(MeshBuilder& m) {
  // The profile starts at -0.26 and rises by 0.28, which brings the rim to 0.02, about level with
  // the origin.
  m.Lathe(kRed.Glowing(0.3f), {0, -0.26f, 0}, {{0.08f, 0}, {0.2f, 0.08f}, {0.27f, 0.22f}, {0.33f, 0.28f}});
  m.Cone(kGold, {0, -0.46f, 0, 0.08f}, {0, -0.26f, 0, 0.09f});
}

void Blaster(MeshBuilder& m) {
  // All the parts take their height from the muzzle, but their places along x are written out and
  // must be changed by hand if the muzzle moves that way.
  const float y = kBlasterMuzzle.y;
  m.Cone(kRed, {0.05f, y, 0, 0.27f}, {-0.42f, y, 0, 0.22f}).Dip(kSnow, {-0.3f, 0, 0}, -kRight);
  m.Cone(kSteel, {-0.5f, y, 0, 0.1f}, {-0.85f, y, 0, 0.1f});
  m.Drum(kGold, {-0.72f, y, 0}, 0.22f, 0.05f).Roll(90);
  m.Ball(kEmberGlow, {-0.92f, y, 0}, 0.15f);
}

void ChestBonds(MeshBuilder& m) {
  // Each further hoop sits 0.18 lower and is rolled 5 degrees back from the last, so the ropes
  // don't run parallel.
  m.Hoop(kHemp, {0, -0.08f, 0}, 0.58f, 0.095f)
      .Scale({1.08f, 1, 0.85f})
      .Roll(5)
      .Repeat(3, {0, -0.18f, 0}, {0, 0, -5});
  m.Ball(kHemp, {0.16f, -0.27f, -0.6f}, 0.14f);
  m.Cone(kHemp, {0.18f, -0.3f, -0.62f, 0.07f}, {0.36f, -0.62f, -0.6f, 0.08f});
}

void LegBonds(MeshBuilder& m) {
  m.Hoop(kHemp, {0, -0.86f, 0}, 0.4f, 0.085f)
      .Scale({1.1f, 1, 0.7f})
      .Roll(-5)
      .Repeat(2, {0, -0.16f, 0}, {0, 0, 6});
}

void Crate(MeshBuilder& m) {
  constexpr Finish kBoard = Finish(0xff9330).Glowing(0.25f);
  constexpr Finish kBatten = Finish(0xffc266).Glowing(0.3f).Outlined(0.5f);
  // The boards follow kBoxHalfSize, while the battens and studs below have fixed numbers that need
  // changing with it.
  m.Box(kBoard, Vec3(0), Vec3(kBoxHalfSize - 0.02f), 0.06f);
  m.Box(kBatten, {0, 0, -0.48f}, {0.55f, 0.07f, 0.03f}, 0).Roll(45);
  // The quarter turns go about the crate's centre, so one batten along the top edge becomes a
  // frame of four.
  m.Box(kBatten, {0, 0.41f, -0.5f}, {0.48f, 0.08f, 0.04f}, 0).About(Vec3(0)).Repeat(4, Vec3(0), {0, 0, 90});
  m.Ball(kIron.Outlined(0), {0.4f, 0.4f, -0.54f}, 0.045f).About(Vec3(0)).Repeat(4, Vec3(0), {0, 0, 90});
}

void Bomb(MeshBuilder& m) {
  m.Ball(kGunmetal, Vec3(0), kBombRadius).Dip(kRed.Glowing(0.4f), {0, -0.28f, 0}, -kUp);
  m.Print(kCandle, {{0.05f, 0.03f}, {0.33f, 0.2f}, {0.32f, 0.02f}, {0.2f, -0.05f}}).Mirror();
  m.Stroke(kCandle, {{-0.15f, -0.2f}, {0, -0.15f}, {0.15f, -0.2f}}, 0.05f);
  m.Drum(kSteel, {0.14f, 0.49f, 0}, 0.16f, 0.09f).Roll(-16);
  // The last point is the shared fuse tip, so the drawn fuse ends where that constant says.
  m.Tube(kHemp,
         {{0.16f, 0.56f, 0, 0.04f}, {0.22f, 0.73f, 0, 0.04f}, {kBombFuseTip.x, kBombFuseTip.y, 0, 0.04f}});
}

void Saw(MeshBuilder& m) {
  constexpr int kTeeth = 12;
  Contour blade;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    for (const Vec2& corner : {Vec2(0, 0.76f), Vec2(0.8f, 1.04f)}) {
      // A tooth takes 30 degrees. The first runs from radius 0.76 at 0 degrees to 1.04 at 24, and
      // the next starts at 30, so the edge climbs slowly and drops steeply.
      const float angle = (static_cast<float>(tooth) + corner.x) * 2 * kPi / kTeeth;
      blade.push_back(Vec2(std::cos(angle), std::sin(angle)) * corner.y);
    }
  }
  m.Puff(Finish(0xe8eeff).Glowing(0.45f), blade, 0, 0.05f);
  // The disc, hub and cap step further towards -z, so each lies in front of the one before it.
  m.Drum(Finish(0xa9b6e0).Glowing(0.3f).Outlined(0), {0, 0, -0.03f}, 0.6f, 0.04f).Turn({90, 0, 0});
  m.Drum(kRed.Glowing(0.3f), {0, 0, -0.08f}, 0.33f, 0.06f).Turn({90, 0, 0});
  m.Ball(kGold, {0, 0, -0.14f}, {0.12f, 0.12f, 0.06f});
  m.Ball(kLine.Outlined(0), {0.47f, 0, -0.07f}, {0.06f, 0.06f, 0.02f})
      .About(Vec3(0))
      .Repeat(3, Vec3(0), {0, 0, 120});
}

void Bolt(MeshBuilder& m) {
  m.Ball(kRed.Glowing(), Vec3(0), 0.22f);
  m.Print(kCandle, Circle({0, 0}, 0.11f, 10));
}

void Shell(MeshBuilder& m) {
  m.Cone(kSnow, {0, 0, -0.25f, 0.17f}, {0, 0, 0.25f, 0.22f}).Dip(kRed, {0, 0, 0.2f}, kForward);
  m.Cone(kRed, {0.12f, 0, -0.15f, 0.08f}, {0.3f, 0, -0.42f, 0.06f})
      .About(Vec3(0))
      .Repeat(4, Vec3(0), {0, 0, 90});
}

void CannonBase(MeshBuilder& m) {
  // The box is 0.12 in half height and its centre is that much above the bottom, so its underside
  // lies exactly at -kCannonHalfHeight.
  m.Box(kGunmetal, {0, 0.12f - kCannonHalfHeight, 0}, {0.75f, 0.12f, 0.55f}, 0.08f);
  m.Puff(kRed, Smooth(Symmetric({{0.26f, 0.12f}, {0.6f, -0.5f}, {0.6f, -0.5f}})), -0.46f, 0.09f);
  m.Ball(kGold, {0, -0.15f, -0.55f}, {0.14f, 0.14f, 0.08f});
}

void CannonBarrel(MeshBuilder& m) {
  m.Cone(kGunmetal, {0, 0.1f, 0, 0.44f}, {0, 0.62f, 0, 0.33f});
  // This ring follows kBarrelLength, but the cone above ends at a fixed height, so a new length
  // means changing both.
  m.Drum(kGold, {0, kBarrelLength - 0.08f, 0}, 0.42f, 0.11f);
  m.Print(kEmberGlow, {{0.04f, 0.42f}, {0.27f, 0.58f}, {0.27f, 0.42f}, {0.16f, 0.36f}}).Mirror();
}

}  // namespace

Builder AddProp(Builder parent, std::string name, Prop prop) {
  static MeshCache<Prop> cache;
  return AddModel(parent.object(), std::move(name), cache.Get(prop, [prop](MeshBuilder& m) {
    // The enum value is the index, so the order must be that of Prop: Prop::Crate is 4 and picks
    // the fifth entry. A new prop needs its function at the same place here.
    constexpr std::array kModels{Hook, Blaster, ChestBonds, LegBonds,   Crate,       Bomb,
                                 Saw,  Bolt,    Shell,      CannonBase, CannonBarrel};
    kModels[static_cast<std::size_t>(prop)](m);
    return m.Build();
  }));
}

}  // namespace content::rope
