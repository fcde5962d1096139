/*
 * Checks the hero art against the hero table and the skeleton. The table test loads parts and
 * materials by path, stitches the parts onto one shared avatar and looks at their bones. The joint
 * test asks by solid angle whether meshes surround the points where limbs meet. The last test
 * measures how much of the preview square the items fill.
 */
#include <cmath>

#include <fmt/core.h>

#include "content/art/HeroMeshes.h"
#include "content/art/Models.h"
#include "content/art/Skeleton.h"
#include "data/DataConnector.h"
#include "data/tables/DB_Hero.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "framework/util/Stitcher.h"
#include "support/EngineTest.h"

using namespace content;

namespace {

class ModelsTest : public EngineTest {
protected:
  // Comes before any loading, since the tests look art up by its path.
  ModelsTest() { RegisterArt(); }

  static SceneObject& Spawn(const std::string& path) { return Instantiate(Resources::Load(path)); }
};

/// Whether the solids of a mesh wrap round a point, by the solid angle that they fill as seen from it.
bool Encloses(const Mesh& mesh, Vec3 point) {
  // Directions have length one, which the solid angle formula below relies on. A point that lies
  // exactly on a vertex has no direction.
  const auto toward = [&](std::size_t i) {
    return Normalized(mesh.vertices[mesh.indices[i]].position - point);
  };
  float angle = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The first vertex decides for the whole triangle: without an outline it does not count as
    // part of a solid.
    if (mesh.vertices[mesh.indices[i]].outline > 0) {
      const Vec3 a = toward(i), b = toward(i + 1), c = toward(i + 2);
      angle +=
          2 * std::atan2(glm::dot(a, glm::cross(b, c)), 1 + glm::dot(a, b) + glm::dot(b, c) + glm::dot(c, a));
    }
  }
  // Around a point inside a closed surface the signed angles add up to 4 * pi, and outside they
  // cancel to 0, so 2 * pi lies midway. Overlapping solids add up, which still counts as inside.
  return angle > 2 * kPi;
}

TEST_F(ModelsTest, EveryPartAndSkinInTheHeroTableLoadsAndBindsAtRest) {
  SceneObject& avatar = AddSkeleton(SceneObject::Create("Avatar"));
  const DB_Hero& table = *DataConnector::Instance().DB_Hero();
  ASSERT_EQ(table.Count(), kHeroCount);
  for (const auto& [key, hero] : table.GetDB()) {
    const std::string folder = fmt::format("ItemFragment/hero_{}/", hero.id);
    EXPECT_EQ(Design(hero.id).skin, hero.skinType) << folder;
    for (const char* skin :
         {"black", "orange", "red", "brown", "blue", "blue_b", "yellow", "green", "red_blue"}) {
      EXPECT_TRUE(Resources::LoadAsset<const Material>(folder + "materials/" + skin)) << folder << skin;
    }
    using enum FragmentType;
    for (const auto& [type, ids] :
         {std::pair{HEAD, hero.head}, {BODY, hero.body}, {ARM, hero.arm}, {LEG, hero.leg}}) {
      for (const int id : ids) {
        // Heads and bodies are asked for both sides too, so their names must lead to a loadable
        // model whichever side is given.
        for (const bool isLeft : {true, false}) {
          const std::string path = folder + hero.GetHero_Fragment_Model(type).GetFragmentTypeName(id, isLeft);
          SCOPED_TRACE(path);
          ASSERT_TRUE(Resources::Load(path));
          const auto part = Stitcher().Stitch(Spawn(path), avatar).Get<SkinnedMeshRenderer>();
          // The loop below indexes both lists by the same number, so a difference in length has to
          // stop the test here.
          ASSERT_EQ(part->bones.size(), part->mesh->bindPoses.size());
          for (std::size_t bone = 0; bone < part->bones.size(); ++bone) {
            ASSERT_TRUE(part->bones[bone]);
            // At rest a bone's placement undoes its bind pose, so the point (1, 1, 1) must come
            // back to where it was.
            const Mat4 pose = part->bones[bone]->LocalToWorld() * part->mesh->bindPoses[bone];
            EXPECT_LT(glm::distance(Vec3(pose * Vec4(1)), Vec3(1)), 1e-5f);
          }
        }
      }
    }
  }
}

// Two parts that each hold a ball about their joint overlap there at any angle, whoever's they are.
TEST_F(ModelsTest, BothSidesOfEveryJointHoldABallAboutIt) {
  using enum Bone;
  // A joint between two parts is listed under both, as Head is under the head and the body.
  // Forearm and shin joints lie within one part and appear once. One arm and one leg stand for
  // both sides.
  const std::vector<std::pair<HeroPart, std::vector<Bone>>> joints{
      {HeroPart::Head, {Head}},
      {HeroPart::Body, {Head, UpperArmLeft, ThighRight}},
      {HeroPart::ArmLeft, {UpperArmLeft, ForearmLeft}},
      {HeroPart::LegRight, {ThighRight, ShinRight}},
  };
  for (int heroId = 0; heroId < kHeroCount; ++heroId) {
    for (const auto& [part, bones] : joints) {
      for (int variant = 1; variant <= VariantCount(heroId, part); ++variant) {
        for (const Bone bone : bones) {
          for (const Vec3& offset : {kUp, -kUp, kRight, -kRight}) {
            EXPECT_TRUE(
                Encloses(*PartMesh(heroId, part, variant), skeleton::Info(bone).pivot + offset * 0.04f))
                << "hero " << heroId << ", " << kHeroPartNames[int(part)] << variant << ", "
                << skeleton::Info(bone).name;
          }
        }
      }
    }
  }
}

TEST_F(ModelsTest, ItemsFillThePreviewSquareAtTheScalesThatTheRigsGiveThem) {
  // Keyed by hero id; heroes that are not listed use 0.9. These numbers must follow the scales in
  // the rigs, or the test measures a size that is not shown.
  const std::map<int, float> oddScales{{1, 1.3f}, {4, 1.1f}, {5, 1}, {9, 1}, {10, 0.8f}, {11, 0.8f}};
  for (int heroId = 1; heroId < kHeroCount; ++heroId) {
    SceneObject& item = Spawn(fmt::format("ItemFragment/hero_{}/item", heroId));
    item.transform().SetLocalPosition({0, -0.4f, 0});
    item.transform().SetLocalScale(oddScales.contains(heroId) ? oddScales.at(heroId) : 0.9f);
    const auto renderer = item.GetInChildren<MeshRenderer>();
    Vec3 reach(0);
    for (const MeshVertex& vertex : renderer->mesh->vertices) {
      // Keeps the farthest distance from the centre of the preview on each axis. Depth is gathered
      // too, but the checks below use just x and y.
      reach = glm::max(
          reach, glm::abs(renderer->transform().TransformPoint(vertex.position) - kUp * kPreviewCentreY));
    }
    EXPECT_LT(std::max(reach.x, reach.y), kPreviewHalfSize) << heroId;
    EXPECT_GT(reach.x, kPreviewHalfSize / 2) << heroId;
  }
}

}  // namespace
