/*
 * Builds solids whose volumes are known from geometry and compares the finished meshes with them,
 * then checks where a flat print lands on a curved shape.
 */
#include <gtest/gtest.h>

#include "content/art/kit/MeshBuilder.h"
#include "support/Meshes.h"

using namespace content;
using namespace engine;

namespace {

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardHoweverTheyAreChanged) {
  constexpr Finish kAny = 0xffffff;
  constexpr float kBall = 4 * kPi / 3;
  const Vec3 away(3, -2, 5);
  // The sizes are half extents and radii, so the box holds 2 * 4 * 6 = 48. The cone with equal
  // ends is a ball plus a cylinder, 2 * pi; the lathe is a cone, pi * 3 / 3; the hoop is 2 * pi *
  // pi * 2 * 0.25.
  const std::vector<std::pair<float, std::function<void(MeshBuilder&)>>> cases{
      {kBall, [&](MeshBuilder& m) { m.Ball(kAny, away, 1); }},
      {kBall,
       [&](MeshBuilder& m) {
         m.Ball(kAny, away, 1).Dip(0, away + 0.3f, {1, 2, 0});
       }},
      {2 * kBall,
       [&](MeshBuilder& m) {
         m.Ball(kAny, away, 1).Scale({1, -1, 1}).Mirror();
       }},
      {48,
       [&](MeshBuilder& m) {
         m.Box(kAny, away, {1, 2, 3}, 0);
       }},
      {3 * 48,
       [&](MeshBuilder& m) {
         m.Box(kAny, away, {1, 2, 3}, 0.1f).Repeat(3, away, {10, 20, 30});
       }},
      {kBall + 2 * kPi,
       [&](MeshBuilder& m) {
         m.Cone(kAny, {1, 1, 0, 1}, {1, 1, 2, 1});
       }},
      {kPi,
       [&](MeshBuilder& m) {
         m.Lathe(kAny, away, {{0, 3}, {1, 0}});
       }},
      {kPi * kPi, [&](MeshBuilder& m) { m.Hoop(kAny, away, 2, 0.5f); }},
  };
  for (const auto& [volume, model] : cases) {
    MeshBuilder m(2);
    model(m);
    EXPECT_NEAR(Volume(*m.Build()), volume, volume * 0.04f);
  }
}

TEST(MeshBuilder, APrintLiesOnTheFrontOfItsOwnGroupEvenWhereItOverhangs) {
  MeshBuilder m;
  m.Ball(0xffffff, {0, 0, -5}, 1);
  m.Group([&] {
    m.Ball(0xffffff, Vec3(0), 1);
    // The circle reaches x = 1.2, beyond the ball's radius of 1, yet its vertices must stay within
    // 0.1 of that ball's surface. The ball at z = -5 is nearer the front but outside the group.
    m.Print(0x000000, contour::Circle({0.8f, 0}, 0.4f));
  });
  const auto mesh = m.Build();
  int printed = 0;
  for (const MeshVertex& vertex : mesh->vertices) {
    if (vertex.color == kBlack) {
      ++printed;
      EXPECT_LT(vertex.position.z, 0);
      EXPECT_NEAR(glm::length(vertex.position), 1, 0.1f);
    }
  }
  EXPECT_GT(printed, 0);
}

}  // namespace
