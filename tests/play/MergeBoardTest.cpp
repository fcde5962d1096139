/*
 * Exercises the merge board: units go from the inventory into slots, three of them, or four with
 * the extra slot open, bring up the merge button, and a merge turns them into one hero. The tests
 * compare the chance on screen, the stock left over and the heroes stored, also when a restart, an
 * advert or the lucky booster cuts in. The default stock is 2, 1 and 1, which the expected
 * leftovers are counted from.
 */
#include "engine/ui/Graphic.h"
#include "meta/merge/HeroMerger.h"
#include "meta/merge/ItemMerger.h"
#include "meta/merge/PopupMergeFail.h"
#include "play/WorkshopTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class MergeBoardTest : public WorkshopTest {
protected:
  // The result comes only after an animation of more than a second and a half, so a fixed short
  // step would be too early.
  void Merge() {
    Tap("HeroMerger.ButtonMergeIt");
    WaitForPopup("PopupMergeSuccess");
  }

  // Claim is free, so no advert has to be watched here, unlike with the popup's video button.
  void TakeFreeBooster() {
    Tap("PopupMainMenu.ButtonStoneLucky");
    Tap("PopupStoneLucky.Claim");
    Step(0.7);
  }
};

TEST_F(MergeBoardTest, ThreeItemsBecomeOneHeroHoweverFastTheButtonIsTapped) {
  LaunchToMenu({.heroes = 0, .edit = [](DataManager&) { Item(kPip).mergeRate = 27; }});
  TapItems({kBolt, kRex});
  EXPECT_THAT(Look().texts, IsSupersetOf({"Success: 50%", "20%"}));
  EXPECT_FALSE(Offers("HeroMerger.ButtonMergeIt"));

  TapItems({kPip});
  // The rates add up: 50 from the first two and the 27 set above.
  EXPECT_THAT(Look().texts, Contains("Success: 77%"));
  EXPECT_FALSE(Offers("ItemMaterial.ButtonClick"));
  ASSERT_TRUE(Look().hand);
  EXPECT_LT(glm::distance(*Look().hand, Look().ButtonsOf("HeroMerger.ButtonMergeIt").at(0)), 5);

  TapSlot(0);
  Step(0.4);
  // The unit taken off the board goes back to its cell, which counts 2 again.
  EXPECT_THAT(Look().texts, IsSupersetOf({"Success: 50%", "x2"}));
  TapItems({kBolt});

  Hammer("HeroMerger.ButtonMergeIt");
  Step(1.5);
  // Nothing can be tapped while the merge plays, which keeps the hammering from starting a second
  // one.
  EXPECT_THAT(Look().buttons, testing::IsEmpty());
  Step(0.2);
  ASSERT_TRUE(Look().HasPopup("PopupMergeSuccess"));
  ASSERT_EQ(Heroes().size(), 1u);
  const MaterialPrefs& hero = *Heroes().front();
  EXPECT_EQ(hero.starNumber, 2);
  EXPECT_THAT(Look().texts, Contains(fmt::format("Power up +{}", hero.heroPrefs.atk + hero.heroPrefs.hp)));
  // One of each was used: 2, 1 and 1 become 1, 0 and 0.
  EXPECT_THAT(Stock(), ElementsAre(1, 0, 0));
  EXPECT_EQ(Data().GameInfoPrefs().numberMerge, 1);

  Tap("PopupMergeSuccess.ButtonMakeMore");
  Step(0.5);
  EXPECT_THAT(Look().texts, IsSupersetOf({"Success: 0%", "x1"}));
  EXPECT_TRUE(Offers("PopupMainMenu.ButtonPlay"));
}

TEST_F(MergeBoardTest, ARemoveMarkPopsInWithItsEntryWhileTheModelStillFalls) {
  LaunchToMenu({.heroes = 0});
  const auto slots = SceneObject::FindAll<ItemMerger>();
  // Picked by id, so the order in which the slots are found does not matter. A slot with id 0 must
  // exist, as the result is used unchecked.
  const Ref<ItemMerger> first = *std::ranges::find(slots, 0, &ItemMerger::id);
  const Transform& mark = first->objClose->transform();
  TapItem(kBolt);
  EXPECT_TRUE(first->objClose->IsActive());
  EXPECT_LT(mark.LocalScale().x, 0.5f) << "it springs up from nothing";

  Step(0.3);
  EXPECT_FLOAT_EQ(mark.LocalScale().x, 1);
  // At 0.3 seconds the mark has its full size while the model still hangs over 10 above its
  // resting place; at 0.8 it has landed.
  EXPECT_GT(first->imgMaterial->transform().LocalPosition().y, ItemMerger::kRestingY + 10);
  Step(0.5);
  EXPECT_FLOAT_EQ(first->imgMaterial->transform().LocalPosition().y, ItemMerger::kRestingY);
  EXPECT_TRUE(first->objClose->IsActive());
}

TEST_F(MergeBoardTest, QuittingDuringTheAnimationKeepsTheNewHero) {
  LaunchToMenu({.heroes = 0});
  TapItems({kBolt, kRex, kPip});
  Tap("HeroMerger.ButtonMergeIt");
  // Restarts before the animation can end, so the merge must already be in the save when the
  // button is tapped.
  Relaunch();
  EXPECT_EQ(Heroes().size(), 1u);
  EXPECT_THAT(Stock(), ElementsAre(1, 0, 0));
}

TEST_F(MergeBoardTest, AnInterstitialNeitherDelaysTheResultNorDoublesTheHero) {
  LaunchToMenu({.heroes = 0});
  TapItems({kBolt, kRex, kPip});
  // Lets the interstitial's cool-down run out, so that the merge brings one.
  Step(31);
  Tap("HeroMerger.ButtonMergeIt");
  // Just past the 1.7 seconds a merge takes without an advert.
  Step(1.9);
  EXPECT_EQ(Look().advert, "interstitial");
  WatchAdvert();
  EXPECT_EQ(Reports("popup_ads_merge"), 1);
  Tap("PopupMergeSuccess.ButtonPlay");
  WaitForPopup("PopupSelectGame");
  EXPECT_EQ(Heroes().size(), 1u);
}

TEST_F(MergeBoardTest, HeroesClimbAStarUntilTheFirstWithFour) {
  LaunchToMenu({.heroes = 3});
  Tap("Inventory.ButtonHeroes");
  Step(0.6);
  Tap("ItemHero.ButtonClick");
  TapSlot(0);
  EXPECT_EQ(Look().ButtonsOf("ItemHero.ButtonClick").size(), 3u);
  // A hero leaves the tab when tapped, so the first button is another one each time.
  for (int i = 0; i < 3; ++i) {
    Tap("ItemHero.ButtonClick");
  }
  Step(0.4);
  EXPECT_THAT(Look().texts, Contains("15%"));
  ASSERT_TRUE(Look().hand) << "the emptied tab must not take the hint off the merge button";
  Merge();
  ASSERT_EQ(Heroes().size(), 1u);
  EXPECT_EQ(Heroes().front()->starNumber, 4);

  // From now on the star is rolled.
  int higher = 0;
  for (int i = 0; i < 1000; ++i) {
    higher += HeroMerger::GetStarNumber(19, 1, 2) == 2;
  }
  // One in five is expected. The standard deviation is the root of 1000 * 0.2 * 0.8, about 13, so
  // a margin of 50 makes a chance failure rare.
  EXPECT_NEAR(higher, 200, 50);
}

TEST_F(MergeBoardTest, AVideoOpensTheFourthSlotForOneMerge) {
  LaunchToMenu({.heroes = 0});
  TapItems({kBolt, kRex, kPip});
  TapSlot(3);
  WatchAdvert();
  EXPECT_EQ(Reports("video_add_slot4"), 1);
  // With the fourth slot open, three units no longer suffice.
  EXPECT_FALSE(Offers("HeroMerger.ButtonMergeIt"));

  TapItems({kBolt});
  EXPECT_THAT(Look().texts, Contains("Success: 100%"));
  Merge();
  EXPECT_THAT(Stock(), ElementsAre(0, 0, 0));
  // The merge has used up the slot, and the next one needs a new video.
  EXPECT_FALSE(Collection().Slot4Unlocked());
}

TEST_F(MergeBoardTest, AUnitInAFourthSlotThatTheBoosterLocksIsNotLost) {
  LaunchToMenu({.heroes = 0, .edit = [](DataManager& data) { data.GameMaterials().UnlockSlot4(); }});
  TapItems({kBolt, kBolt, kRex, kPip});
  TakeFreeBooster();
  Merge();
  // The merge takes the first three, both bolts among them; the last unit in goes back to the
  // stock.
  EXPECT_THAT(Stock(), ElementsAre(0, 0, 1));
}

TEST_F(MergeBoardTest, AUnitThatFoundNoSlotIsNotLost) {
  LaunchToMenu({.heroes = 0});
  TapItems({kBolt, kRex, kPip});
  // What a tap on a full board leaves behind. One finger cannot do it, since the inventory is hidden by then.
  Collection().AddMaterialMerged(ItemEntries::OfHero(Collection().lstMaterialPrefs, kBolt), 1);
  Merge();
  EXPECT_THAT(Stock(), ElementsAre(1, 0, 0));
}

TEST_F(MergeBoardTest, TheBoosterPaysOnceAddsUpAndDoublesVideoItems) {
  LaunchToMenu();
  const StoneLuckyPrefs& booster = Data().StoneLuckyPrefs();
  Tap("PopupMainMenu.ButtonStoneLucky");
  Hammer("PopupStoneLucky.Claim");
  EXPECT_THAT(Look().texts, Contains("05:00"));
  EXPECT_NEAR(booster.GetTimeLucky(), 300, 1);
  Step(1);
  EXPECT_THAT(Look().texts, Contains("04:59"));

  TapItems({kBolt});
  EXPECT_THAT(Look().texts, Contains("Success: 100%"));
  TapItem(kTusk);
  WatchAdvert();
  // Without the booster the same video gives one.
  EXPECT_EQ(Item(kTusk).number, 2);

  const int before = booster.GetTimeLucky();
  Tap("PopupMainMenu.ButtonStoneLucky");
  Hammer("PopupStoneLucky.ButtonVideo");
  WatchAdvert();
  // The video adds 1500 seconds to what is left instead of starting afresh. The margin covers the
  // time that passes meanwhile.
  EXPECT_NEAR(booster.GetTimeLucky(), before + 1500, 15);
  EXPECT_EQ(Reports("open_popup_stone"), 2);
  EXPECT_EQ(Reports("video_stone_lucky"), 1);
}

TEST_F(MergeBoardTest, TheBoosterRunsOutOnTheBoardAndCannotRepeatAMerge) {
  for (const bool merges : {false, true}) {
    LaunchToMenu({.heroes = 0, .edit = [](DataManager& data) { data.StoneLuckyPrefs().SetTimeEnd(15); }});
    TapItems({kBolt, kRex, kPip});
    EXPECT_THAT(Look().texts, Contains("Success: 100%"));
    WaitUntil([](const playtest::View& view) { return view.HasText("00:01"); });
    if (merges) {
      Tap("HeroMerger.ButtonMergeIt");
    }
    // Runs past the booster's end but stops while a merge started above is still playing.
    Step(1.5);
    // Without a merge the units stay and the chance drops; with one, the button is gone and the
    // chance stays as it was when tapped.
    EXPECT_EQ(Look().HasText("MERGE!"), !merges);
    EXPECT_EQ(Look().HasText("Success: 100%"), merges);
    EXPECT_FALSE(Look().HasText("00:00"));
  }
}

// No touch opens this popup.
TEST_F(MergeBoardTest, TheFailPopupGivesOneItem) {
  LaunchToMenu();
  int madeMore = 0;
  // The callback holds a reference to the local counter, so the popup must be done with it before
  // the test returns.
  PopupMergeFail::Show([&] { ++madeMore; }, {});
  Step(0.5);
  Picture("merge-fail");
  Hammer("PopupMergeFail.ButtonMakeMore");
  EXPECT_EQ(madeMore, 1);
  // The starting stock of 2 + 1 + 1, and the one given.
  EXPECT_EQ(Collection().CountNumberMaterial(), 5);
}

}  // namespace
