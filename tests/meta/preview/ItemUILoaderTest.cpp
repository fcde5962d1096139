/*
 * Checks when the rigs behind preview images are made, shared, switched off and reused. Tests bind
 * an item or hero to a cell's loader, move the cell in or out of view, and count the rigs in the
 * scene. View changes made through Move get a frame to take effect before anything is counted.
 */
#include "actors/anim/MixerAnimator.h"
#include "data/keys/ModelUIKeys.h"
#include "data/keys/ResKeys.h"
#include "meta/preview/ItemUIMerge.h"
#include "meta/preview/PreviewTest.h"

namespace {

class ItemUILoaderTest : public PreviewTest {
protected:
  static constexpr Vec2 kOffScreen{5000, 0};

  static size_t ActiveRigs() { return SceneObject::FindAll<ItemUIBase>().size(); }
  // Also counts rigs that are switched off, so the gap between the two counts is the rigs kept for
  // later use.
  static size_t AllRigs() { return SceneObject::FindAll<ItemUIBase>(Inactive::Include).size(); }

  void Move(const Cell& cell, Vec2 centre) {
    Builder(cell.loader->object()).Centre(centre.x, centre.y);
    RunFrames();
  }
};

TEST_F(ItemUILoaderTest, ImagesShareARigThatRunsOnlyWhileOneOfThemIsInView) {
  const Cell near = AddCell();
  const Cell far = AddCell(kOffScreen);
  near.loader->InitEntry(Item(1), near.image, true);
  far.loader->InitEntry(Item(1), far.image, false);
  RunFrames();
  EXPECT_FALSE(far.image->IsEnabled());
  Move(far, {});
  EXPECT_TRUE(far.image->IsEnabled());
  // One texture for both images means one rig serves them.
  EXPECT_EQ(far.image->texture, near.image->texture);

  // The rig keeps running while the other image still shows it, and stops when that one leaves
  // too.
  Move(near, kOffScreen);
  EXPECT_EQ(ActiveRigs(), 1u);
  Move(far, kOffScreen);
  EXPECT_EQ(ActiveRigs(), 0u);
  Move(near, {});
  EXPECT_EQ(ActiveRigs(), 1u);
  // Coming back into view woke the old rig and made no second one.
  EXPECT_EQ(AllRigs(), 1u);
}

TEST_F(ItemUILoaderTest, RebindingAndClosingLeaveNoRigRunning) {
  const Cell cell = AddCell();
  const Cell unseen = AddCell(kOffScreen);
  unseen.loader->InitEntry(Item(3), unseen.image, true);
  // Binds the same item twice and then another. The count stays at two, the cell's rig and the
  // unseen cell's, so the rig of a replaced item must have stopped.
  for (const int heroID : {1, 1, 2}) {
    cell.loader->InitEntry(Item(heroID), cell.image, false);
    RunFrames();
    EXPECT_EQ(ActiveRigs(), 2u);
  }
  // No frame is run after this, so closing has to stop the rigs at once.
  canvas->SetActive(false);
  EXPECT_EQ(ActiveRigs(), 0u);
}

TEST_F(ItemUILoaderTest, ALongListMakesOnlyTheRigsInView) {
  const Builder list = Builder(*canvas).List("List", {}).Size(1000, 300);
  for (int i = 0; i < 200; ++i) {
    const Builder picture = content::kit::PreviewCard(list.Content(), "Cell", 300).picture;
    picture.Get<ItemUILoader>().InitEntry(Hero(i % 11 + 1), picture, false);
  }
  RunFrames(2);
  EXPECT_GE(AllRigs(), 1u);
  // A view 1000 wide shows three cells of 300 and part of a fourth, so 200 entries need no more
  // than four rigs.
  EXPECT_LE(AllRigs(), 4u);
}

TEST_F(ItemUILoaderTest, ASlotsEntranceLastsAndDoesNotRestartWhenItsImageDropsIn) {
  const Cell slot = AddCell();
  const MaterialPtr hero = Hero(2);
  int shows = 0;
  // Starts the image far above the view, so that dropping it in later counts as coming into view.
  slot.image->transform().SetLocalPosition({0, 5000, 0});
  slot.loader->Init(ModelUIKeys::ItemUIMerge, ResKeys::GetHeroPath(*hero), "70", slot.image, true,
                    [&](ItemUIBase& rig, bool) {
                      ++shows;
                      dynamic_cast<ItemUIMerge&>(rig).Init(hero);
                      dynamic_cast<ItemUIMerge&>(rig).PLayAnimationIntro();
                    });
  std::string ended;
  SceneObject::Find<MixerAnimator>()->onComplete.Add(
      [&](const AnimationInfo& info) { ended = info.animationName; });
  RunSeconds(0.5f);
  slot.image->transform().SetLocalPosition({});
  SceneObject::Find<ItemUIMerge>()->PLayAnimationRandom();
  // The intro is the last animation reported complete here. Six seconds later another name has
  // replaced it, and the single show proves that the drop did not start the rig over.
  EXPECT_EQ(ended, "intro");
  RunSeconds(6);
  EXPECT_NE(ended, "intro");
  EXPECT_EQ(shows, 1);
}

TEST_F(ItemUILoaderTest, WhatIsMissingIsLogged) {
  const Cell cell = AddCell();
  // Without a rig for the path the image is off. With a rig but an unknown item, as for hero 99
  // below, the image stays on.
  cell.loader->Init("ModelUI/Nothing", "", "0", cell.image, true);
  EXPECT_EQ(Logged("Can't find ModelUIList: ItemPath: ModelUI/Nothing"), 1);
  EXPECT_FALSE(cell.image->IsEnabled());
  cell.loader->InitEntry(Item(99), cell.image, true);
  EXPECT_EQ(Logged("Can't Load Item: ItemFragment/hero_99/item"), 1);
  EXPECT_TRUE(cell.image->IsEnabled());
}

}  // namespace
