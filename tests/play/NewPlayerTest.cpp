/*
 * Plays the lessons of a new player on the running game and compares what the player holds, the
 * lesson state and the reported steps with exact expectations. EnterDuel, Win and ReturnToMenu
 * make up one round from the menu through a fight and back. Each waits for the popup it starts
 * from, and the tests do the claiming between Win and ReturnToMenu. Relaunching in the middle of a
 * lesson shows which gains were already saved and where the road goes on.
 */
#include "play/LessonTest.h"
#include "playtest/DuelPlayer.h"
#include "playtest/RopePlayer.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* kWinClaim = "PopupWin.ButtonClaim";

class NewPlayerTest : public LessonTest {
protected:
  void EnterDuel() {
    Tap("PopupMainMenu.ButtonPlay");
    Tap(kCard);
    Tap(kChooserPlay);
    WaitForPopup("PopupGamePlayRagdoll");
  }

  void Win() {
    WaitForPopup("PopupGamePlayRagdoll");
    playtest::DuelPlayer(*game).Fight();
    WaitForPopup("PopupWin");
  }

  void ReturnToMenu() {
    WaitForPopup("PopupMainMenu");
    // PopupClaimItem may open over the menu a little later, or not at all, so this gives it half a
    // second before looking. Left open, it would cover the menu for the next EnterDuel.
    Step(0.5);
    if (Look().HasPopup("PopupClaimItem")) {
      Tap("PopupClaimItem.ButtonClaim");
    }
  }
};

TEST_F(NewPlayerTest, RoadFromTheFirstMergeToTheLuckyGift) {
  Launch();
  FollowHand("road", {kItem, kItem, kItem, kMerge, kResultPlay, kCard, kChooserPlay});
  // The first fight's lesson is the duel screen's own hint.
  WaitForPopup("PopupGamePlayRagdoll");
  Step(1.5);
  Picture("road-fight");
  Win();
  FollowHand("road-win", {kWinClaim});
  WaitForPopup("PopupMainMenu");
  // The win has paid 80 gold and raised the level from 1 to 2.
  EXPECT_EQ(Has(), (Holdings{.items = {{1, 1}, {2, 1}, {3, 1}}, .heroStars = {2}, .gold = 80, .level = 2}));

  FollowHand("road-mixed", {kItem, kItem, kHeroTab, kHero, kMerge, kResultPlay});
  // The mixed merge uses up two items and lifts the hero from 2 stars to 3. Gold and level stay,
  // since no fight was won.
  EXPECT_EQ(Has(), (Holdings{.items = {{1, 1}}, .heroStars = {3}, .gold = 80, .level = 2}));
  Tap(kCard);
  Tap(kChooserPlay);
  // A win gives two items to a player who has two, and otherwise one. Level 3 unlocks another.
  for (const int itemsAfter : {2, 4, 6}) {
    Win();
    Tap(kWinClaim);
    // Counted before ReturnToMenu, so an item claimed in the menu shows up in the next round's
    // number. Each round ends inside a new duel, which is where the next Win has to start.
    EXPECT_EQ(Has().ItemCount(), itemsAfter);
    ReturnToMenu();
    EnterDuel();
  }

  Win();
  Tap(kWinClaim);
  Tap("PopupLuckyGift.ButtonClaimVideo");
  ReturnToMenu();
  EXPECT_THAT(Reports(), ElementsAre("tut1_step1", "tut1_step2", "tut1_step3", "tut1_step4", "tut1_step5",
                                     "tut2_step1", "tut2_step2", "tut2_step3", "tut2_step4", "tut4_step1",
                                     "tut4_step2", "tut4_step3", "tut4_step4", "tut4_step5", "tut4_step6"));
  // Which items were drawn is left open: the comparison takes them from the holdings themselves,
  // and their number is checked apart. Five wins at 80 make 400 gold and lead from level 1 to 6.
  const Holdings has = Has();
  EXPECT_EQ(has, (Holdings{.items = has.items, .heroStars = {3}, .gold = 400, .level = 6}));
  EXPECT_EQ(has.ItemCount(), 9);

  Relaunch();
  WaitForPopup("PopupMainMenu");
  Step(2);
  EXPECT_EQ(Has(), has);
  EXPECT_EQ(Lesson(), TutState::Done);
  EXPECT_TRUE(Look().HasText("400"));
}

TEST_F(NewPlayerTest, QuittingInTheFirstDuelOrAtItsClaimLeavesTheRoadOpen) {
  LaunchToMenu({.lesson = TutState::GameRagdoll});
  const Holdings before = Has();
  EnterDuel();
  playtest::DuelPlayer(*game).Fight(playtest::DuelPlayer::Style::Charge, 2);
  // The duel is left before its end, so neither holdings nor lesson may have moved.
  Relaunch();
  EXPECT_EQ(Has(), before);
  EXPECT_EQ(Lesson(), TutState::GameRagdoll);

  EnterDuel();
  Win();
  // The hand shows that the claim's lesson is up. Quitting here leaves the claim untapped.
  WaitForHand();
  Relaunch();
  // Gold and level are paid when the win popup opens, so they outlast the quit, while the items
  // come with the claim and are missing.
  EXPECT_EQ(Has(), (Holdings{.items = before.items, .heroStars = before.heroStars, .gold = 80, .level = 2}));
  FollowHand("resumed", {kItem, kItem, kHeroTab, kHero, kMerge, kResultPlay});
  EXPECT_EQ(Lesson(), TutState::Done);
}

// Entering the first rope level passes the fight's lesson, so the next one may start without the win's items.
TEST_F(NewPlayerTest, RopeModeRoadLeadsThroughTheLessonsWhetherTheFirstLevelIsWonOrLeft) {
  options.mode = app::Mode::Spider;
  for (const bool wins : {true, false}) {
    SCOPED_TRACE(wins ? "won" : "left");
    LaunchFrom(SaveWith({.lesson = TutState::MergeItem, .hadHeroLesson = false, .heroes = 0}));
    FollowHand("rope", {kItem, kItem, kItem, kMerge, kResultPlay, kCard, kChooserPlay});
    WaitForPopup("PopupGamePlaySpider");
    playtest::RopePlayer player(*game);
    player.Begin();
    if (wins) {
      ASSERT_TRUE(player.Clear(HeroSpiderType::Enemy));
      Tap(kWinClaim);
    } else {
      Relaunch();
    }
    // Both ways out of the level must lead to the same merge lesson, which ends at 3 stars.
    FollowHand("rope-mixed", {kItem, kItem, kHeroTab, kHero, kMerge, kResultPlay});
    EXPECT_EQ(Has().heroStars, std::vector{3});
    EXPECT_EQ(Lesson(), TutState::Done);
  }
}

// The gift's step points at its free claim, which a gift that costs a video does not show.
TEST_F(NewPlayerTest, GiftDuringTheDuelLessonCanBeAnswered) {
  LaunchToMenu({.lesson = TutState::GameRagdoll, .level = 5});
  // A start at level 5 may put PopupClaimItem over the menu, and this clears it. The win that
  // follows is the fifth, which brings the gift.
  ReturnToMenu();
  EnterDuel();
  Win();
  FollowHand("late-win", {kWinClaim});
  Tap("PopupLuckyGift.ButtonNoThank");
  WaitForPopup("PopupMainMenu");
  EXPECT_THAT(Reports(), Contains("tut2_step5"));
  EXPECT_EQ(Lesson(), TutState::MergeItemAndHero);
}

}  // namespace
