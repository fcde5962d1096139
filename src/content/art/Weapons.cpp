/*
 * Builds the four weapons as meshes, each modelled upright round a fist at the origin. WeaponMesh
 * picks the model function by the weapon's value, runs it on a MeshBuilder and caches the result.
 * The functions share no state, and their pieces overlap freely instead of being joined.
 */
#include "content/art/Weapons.h"

#include "content/art/Anatomy.h"
#include "content/art/kit/MeshCache.h"

namespace content {
namespace {

using namespace anatomy;

void Glove(MeshBuilder& m) {
  // Only the right half of the outline is listed; Symmetric adds the other, and smoothing twice
  // rounds the few corners.
  m.Puff(kRed, Smooth(Smooth(Symmetric({{0.24f, 0.58f}, {0.48f, 0.34f}, {0.44f, -0.06f}, {0.24f, -0.34f}}))),
         0, 0.4f);
  m.Print(kSnow, Circle({0.05f, 0.17f}, 0.21f, 16));
  m.Print(kGold, Star({0.05f, 0.17f}, 0.18f, 0.085f));
  m.Tube(kRed,
         {{-0.22f, -0.16f, -0.16f, 0.14f}, {-0.46f, -0.04f, -0.24f, 0.15f}, {-0.52f, 0.14f, -0.26f, 0.13f}});
  m.Drum(kSnow, {0, -0.38f, 0}, 0.31f, 0.13f).Dip(kGold, {0, -0.42f, 0}, kDown);
}

void Sword(MeshBuilder& m) {
  const Contour blade{{0, 1.75f}, {0.25f, 1.4f}, {0.22f, 0.9f}, {0.17f, 0.3f}};
  // The dip starts at x 0 and runs outward, so one half of the blade is darker and it seems to
  // have a ridge.
  m.Puff(Finish(0xf2f8ff).Glowing(0.4f), Symmetric(blade), 0, 0.07f).Dip(0xa9c4f2, Vec3(0), kOutward);
  m.Cone(kPurple, {0, -0.26f, 0, 0.085f}, {0, 0.26f, 0, 0.085f});
  m.Ball(kGold, {0, -0.33f, 0}, 0.13f);
  m.Tube(kGold, {{-0.4f, 0.42f, 0, 0.1f}, {0, 0.31f, 0, 0.1f}, {0.4f, 0.42f, 0, 0.1f}});
  m.Puff(kGold, Oval({0, 0.35f}, {0.2f, 0.23f}, 4), -0.06f, 0.1f);
  m.Ball(kNeon.Outlined(0), {0, 0.35f, -0.15f}, {0.085f, 0.1f, 0.05f});
}

void Shield(MeshBuilder& m) {
  // Scales the finished outline about the origin. At 0.84 the half width of 0.66 becomes about
  // 0.55, which leaves a gold rim round the blue plate.
  const auto plate = [](float size) {
    Contour shape = Smooth(
        Symmetric({{0, 0.7f}, {0.3f, 0.52f}, {0.66f, 0.54f}, {0.62f, -0.12f}, {0.36f, -0.54f}, {0, -0.78f}}));
    for (Vec2& point : shape) {
      point *= size;
    }
    return shape;
  };
  m.Puff(kGold, plate(1), -0.3f, 0.14f);
  m.Puff(Finish(0x3d8bff).Outlined(0), plate(0.84f), -0.4f, 0.14f)
      .Dip(Finish(0x2b66dc).Outlined(0), Vec3(0), kOutward);
  for (const Contour& half : Lightning({0, 0}, 0.4f)) {
    m.Print(kGlint, half);
  }
}

void Chicken(MeshBuilder& m) {
  constexpr Finish kRubber = 0xffdc3a;
  m.Cone(kOrange, {0.09f, 0.4f, 0, 0.05f}, {0.06f, -0.16f, 0, 0.045f}).Mirror();
  // Mirror comes last, so both toes, at -168 and -113 degrees, are copied to the other foot.
  Leaf(m, kOrange, {0.06f, -0.14f, 0}, -168, 0.2f, 0.05f).Repeat(2, Vec3(0), {0, 0, 55}).Mirror();
  // The two dips leave a red collar between y 0.97 and 1.04.
  m.Tube(kRubber, {{0, 0.55f, 0, 0.27f}, {0, 0.82f, 0, 0.17f}, {0, 1.02f, 0, 0.1f}, {0, 1.25f, 0, 0.1f}})
      .Dip(kRed, {0, 0.97f, 0}, kUp)
      .Dip(kRubber, {0, 1.04f, 0}, kUp);
  Leaf(m, kRubber, {0.18f, 0.76f, -0.05f}, -140, 0.38f, 0.1f).Mirror();
  m.Group([&] {
     m.Ball(kRubber, Vec3(0), {0.3f, 0.29f, 0.26f});
     Eyes(m, {.at = {0.135f, 0.09f}, .size = {0.1f, 0.11f}, .iris = kLine, .pupil = 0.42f});
     m.Ball(kRed.Outlined(0.3f), {0, -0.13f, -0.24f}, {0.135f, 0.16f, 0.1f});
     m.Print(kLine, Oval({0, -0.13f}, {0.08f, 0.105f}));
     Leaf(m, kRed, {0, 0.22f, 0}, 38, 0.25f, 0.075f).Repeat(3, Vec3(0), {0, 0, -38});
   }).Move({0, 1.3f, 0});
}

}  // namespace

std::shared_ptr<const engine::Mesh> WeaponMesh(WeaponType weapon) {
  static MeshCache<WeaponType> cache;
  return cache.Get(weapon, [weapon](MeshBuilder& m) {
    // In the order of WeaponType, whose value is the index. For a value past the end `at` throws
    // std::out_of_range.
    constexpr std::array kModels{Glove, Sword, Shield, Chicken};
    kModels.at(std::size_t(weapon))(m);
    return m.Build();
  });
}

}  // namespace content
