/*
 * Builds hero models from separate fragments and checks the meshes, materials and bones that come
 * out. A hero's preferences choose the fragments, the loader attaches them to a skeleton, and the
 * tests read the resulting renderers from the loader's object.
 */
#include "content/art/HeroMeshes.h"
#include "content/art/Models.h"
#include "engine/render/MeshRenderer.h"
#include "meta/preview/HeroFragmentLoader.h"
#include "meta/preview/PreviewTest.h"

namespace {

class HeroFragmentLoaderTest : public PreviewTest {
protected:
  // The skeleton has to be in place before Init, since the parts bind to its bones. The loader
  // stays in the fixture so that a test can call Init on it again.
  std::vector<Ref<SkinnedMeshRenderer>> Build(const MaterialPtr& hero) {
    loader = Make<HeroFragmentLoader>();
    content::AddSkeleton(loader->object());
    loader->Init(hero);
    return loader->object().GetAllInChildren<SkinnedMeshRenderer>();
  }

  Ref<HeroFragmentLoader> loader;
};

TEST_F(HeroFragmentLoaderTest, EveryRowsPartsAndSkinsAndTheAllyLoadAndBind) {
  MaterialList heroes{GameMaterialsPrefs::GetRandomHero_AllySpider()};
  for (const auto& [id, row] : DataConnector::Instance().DB_Hero_B->GetDB()) {
    // Makes one hero for each listed ID, changing a single part of the default hero, so a failure
    // points to one fragment.
    for (const auto& [ids, part] : {std::pair{row.head, &HeroPrefs::head},
                                    {row.body, &HeroPrefs::body},
                                    {row.arm, &HeroPrefs::arm},
                                    {row.leg, &HeroPrefs::leg},
                                    {row.skin, &HeroPrefs::skin}}) {
      for (const int fragmentID : ids) {
        (heroes.emplace_back(Hero(id))->heroPrefs.*part).fragmentID = fragmentID;
      }
    }
  }
  for (const MaterialPtr& hero : heroes) {
    const auto parts = Build(hero);
    // Head, body, two arms and two legs make six.
    ASSERT_EQ(parts.size(), 6u) << "hero " << hero->heroID;
    for (const auto& part : parts) {
      EXPECT_EQ(part->material, content::SkinMaterial(SkinType(hero->heroPrefs.skin.fragmentID)));
      EXPECT_EQ(std::ranges::count(part->bones, Ref<Transform>()), 0) << "hero " << hero->heroID;
    }
  }
  // Keeps the test from passing on an empty table.
  EXPECT_GT(heroes.size(), 50u);
  EXPECT_EQ(Logged("Cant") + Logged("Can't"), 0);
}

TEST_F(HeroFragmentLoaderTest, BuildsOnceFromEachPartsOwnHeroAndLeavesOutWhatIsMissing) {
  const MaterialPtr mixed = Hero(1, SkinType(0));
  // The arms come from hero 3, while leg 99 does not exist. Both legs drop out, which leaves 6 - 2
  // = 4 parts and two logged misses.
  mixed->heroPrefs.arm = {FragmentType::ARM, 3, 2};
  mixed->heroPrefs.leg.fragmentID = 99;
  Build(mixed);
  // The second Init must change nothing: the parts below still belong to heroes 1 and 3.
  loader->Init(Hero(2));

  const auto parts = loader->object().GetAllInChildren<SkinnedMeshRenderer>();
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(Logged("Cant find fragment"), 2);
  EXPECT_EQ(parts[0]->mesh, content::PartMesh(1, content::HeroPart::Head, 1));
  EXPECT_EQ(parts[3]->mesh, content::PartMesh(3, content::HeroPart::ArmRight, 2));
  EXPECT_EQ(parts[3]->object().Name(), "ARM");
  // The arm wears the skin of hero 3's own design, not the skin chosen for hero 1.
  EXPECT_EQ(parts[3]->material, content::SkinMaterial(content::Design(3).skin));
}

}  // namespace
