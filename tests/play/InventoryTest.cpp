/*
 * Plays with the item cells of the inventory: running out of units, switching tabs, locked items
 * and units claimed from popups. Each test launches into the menu or from a prepared save, taps,
 * lets simulated time pass with Step, and compares the stored counts with what the screen shows.
 * Where an advert is due, it has to be watched before the reward and its report are checked.
 */
#include "play/WorkshopTest.h"

namespace {

using testing::Contains;
using InventoryTest = WorkshopTest;

TEST_F(InventoryTest, AnItemThatHasRunOutOffersOneMoreForAVideo) {
  LaunchToMenu();
  Step(0.2);
  std::vector<int> counts;
  for (const Ref<ItemMaterial>& cell : SceneObject::FindAll<ItemMaterial>()) {
    counts.push_back(cell->materialPrefs->NumberQuery());
  }
  EXPECT_THAT(counts, testing::ElementsAre(2, 1, 1, 0, -1, -1, -1, -1, -1, -1, -1));

  for (int i = 0; i < 4; ++i) {
    TapItem(kTusk);
  }
  WatchAdvert();
  EXPECT_EQ(Item(kTusk).number, 1);
  EXPECT_EQ(Reports("video_add_item"), 1);
  // The unit won goes to the inventory and not onto the board, so the chance stays at 0%.
  EXPECT_THAT(Look().texts, Contains("Success: 0%"));
}

TEST_F(InventoryTest, ATapBringsAnInterstitialOnlyAfterTheCoolDown) {
  LaunchToMenu();
  TapItems({kBolt});
  EXPECT_FALSE(Look().HasPopup("PopupDelayInterstitial"));
  Step(60);
  TapItems({kBolt});
  WatchAdvert();
  EXPECT_EQ(Reports("popup_ads_click_item"), 1);
}

TEST_F(InventoryTest, TabsSurviveBeingSwitchedInMidSlide) {
  LaunchToMenu({.heroes = 0});
  Step(0.2);
  const auto cells = Look().ButtonsOf("ItemMaterial.ButtonClick");
  const Vec2 items = Look().ButtonsOf("Inventory.ButtonMaterials").at(0);
  const Vec2 heroes = Look().ButtonsOf("Inventory.ButtonHeroes").at(0);
  // The play button shows the items at once.
  for (const Vec2& back : {items, Look().ButtonsOf("PopupMainMenu.ButtonPlay").at(0)}) {
    game->Tap(heroes);
    // A tenth of a second leaves the slide unfinished when the next tap lands.
    Step(0.1);
    game->Tap(back);
    // Play has opened the chooser, which must be left again before the cells can be compared.
    if (back != items) {
      Tap("PopupSelectGame.ButtonHome");
    }
    Step(0.7);
    EXPECT_EQ(Look().ButtonsOf("ItemMaterial.ButtonClick"), cells);
    EXPECT_FALSE(Look().HasText("No heroes yet"));
  }

  TapItems({kBolt});
  TapSlot(0);
  EXPECT_FALSE(Look().hand) << "the hidden hero tab gives no hint";
  game->Tap(heroes);
  Step(0.7);
  EXPECT_TRUE(Look().HasText("No heroes yet"));
  ASSERT_TRUE(Look().hand);
  EXPECT_LT(glm::distance(*Look().hand, items), 5);
}

TEST_F(InventoryTest, ALockedItemIsUnlockedByAVideo) {
  LaunchToMenu();
  TapItem(kPrickle);
  Step(1);
  EXPECT_THAT(Look().texts, Contains("Unlock level 3"));
  // The close button is held back: one second in, it is not on offer yet.
  EXPECT_FALSE(Offers("PopupUnlockItem.ButtonClose"));
  Tap("PopupUnlockItem.ButtonClose");
  Step(0.5);
  EXPECT_FALSE(Item(kPrickle).Unlocked());

  TapItem(kFin);
  Step(0.5);
  EXPECT_THAT(Look().texts, testing::IsSupersetOf({"Unlock in 1 day", "Unlock day 2"}));
  Hammer("PopupUnlockItem.ButtonUnlockNow");
  WatchAdvert();
  EXPECT_TRUE(Item(kFin).Unlocked());
  // The video opens the item but gives no unit of it.
  EXPECT_EQ(Item(kFin).number, 0);
  EXPECT_EQ(Reports("video_other"), 1);
  EXPECT_FALSE(Look().HasText("Unlock day 2"));
}

TEST_F(InventoryTest, TheNextDayBringsAFreeUnit) {
  // Written before the clock is moved, so that 25 hours, a day and one to spare, lie between this
  // save and the launch.
  const std::string yesterday = SaveWith({});
  options.engine.simulatedStart = Data().GetTimeNow() + std::chrono::hours(25);
  LaunchFrom(yesterday);
  WaitForPopup("PopupClaimItem");
  Hammer("PopupClaimItem.ButtonClaim");
  Step(0.5);
  EXPECT_TRUE(Item(kFin).Unlocked());
  EXPECT_EQ(Item(kFin).number, 1);
  TapItems({kFin});
  EXPECT_THAT(Look().texts, Contains("Success: 25%"));
}

TEST_F(InventoryTest, APassedLevelOffersItsItemUntilItIsClaimed) {
  LaunchToMenu({.level = 4});
  // Closing claims nothing, so the offer has to come back after the restart.
  Tap("PopupClaimItem.ButtonClose");
  EXPECT_FALSE(Item(kPrickle).Unlocked());

  Relaunch();
  WaitForPopup("PopupClaimItem");
  Hammer("PopupClaimItem.ButtonClaimVideo");
  WatchAdvert();
  EXPECT_TRUE(Item(kPrickle).Unlocked());
  EXPECT_EQ(Item(kPrickle).number, 3);
  EXPECT_EQ(Reports("video_other"), 1);
}

}  // namespace
