#include <nlohmann/json.hpp>

#include "playtest/DuelPlayer.h"
#include "playtest/Routes.h"
#include "support/PlayTest.h"

using playtest::DuelPlayer;
using playtest::FightFigures;
using playtest::View;

namespace {

class DuelPlayTest : public PlayTest {
protected:
  void EnterDuel(int level) {
    LaunchToMenu({.level = level});
    playtest::GoToFight(*game);
  }

  int SavedLevel() const { return nlohmann::json::parse(game->SaveText())["GameInfoPrefs"]["level"]; }
};

TEST_F(DuelPlayTest, ChargingEndsInACleanKnockOutOnEveryScreen) {
  struct Case {
    int level;
    size_t weaponPlace;
    int width, height;
  };
  for (const Case& fight : {Case{1, 0, 540, 960}, {2, 0, 540, 1260}, {3, 1, 768, 1024}, {8, 2, 540, 960}}) {
    SCOPED_TRACE(fight.level);
    options.engine.seed = fight.level;
    options.engine.screenWidth = fight.width;
    options.engine.screenHeight = fight.height;
    EnterDuel(fight.level);
    DuelPlayer player(*game);
    player.Begin(fight.weaponPlace);
    const FightFigures figures = player.Fight();

    EXPECT_TRUE(figures.playerWon);
    EXPECT_LT(figures.longestLull, 10);
    EXPECT_LT(figures.widestJointGap, 0.15f);
    EXPECT_LT(figures.jolt, FightFigures::kLargestBump);
    EXPECT_LT(figures.snap, FightFigures::kUsualMend);
    EXPECT_FALSE(figures.hasNaN);
    EXPECT_FALSE(figures.leftArena);
    EXPECT_FALSE(figures.leftPicture);
  }
}

TEST_F(DuelPlayTest, TheBotCrossesTheArenaToAnIdlePlayer) {
  EnterDuel(2);
  DuelPlayer player(*game);
  player.Begin();
  for (int frame = 0; frame < 60; ++frame) {
    player.Steer({-1, 1});
  }
  const engine::Vec3 fledTo = Look().actors.at(0).world;
  EXPECT_LT(fledTo.x, -6);
  EXPECT_GT(fledTo.y, 4);

  const FightFigures figures = player.Fight(DuelPlayer::Style::Idle, 7);
  EXPECT_TRUE(figures.botArrivesAt);
  EXPECT_FALSE(figures.leftPicture);
  EXPECT_LT(Look().actors.at(0).health, Look().actors.at(0).maxHealth);
}

TEST_F(DuelPlayTest, AWinLeadsThroughTheBannerBackToTheMenu) {
  EnterDuel(2);
  DuelPlayer(*game).Fight();
  const double knockOut = Look().time;
  WaitForPopup("PopupRagdollKO");
  EXPECT_GT(Look().actors.at(0).world.y, 2) << "the winner floats";
  WaitForPopup("PopupWin");
  EXPECT_NEAR(Look().time - knockOut, 6.5, 0.2);

  Tap("PopupWin.ButtonClaim");
  WaitForPopup("PopupMainMenu");
  EXPECT_EQ(Look().timeScale, 1);
  EXPECT_EQ(SavedLevel(), 3);
}

TEST_F(DuelPlayTest, AboveLevelSum1000ThePlayerCanLoseAndStillGetsTheLuckyGift) {
  EnterDuel(1005);
  const FightFigures figures = DuelPlayer(*game).Fight(DuelPlayer::Style::Idle);
  ASSERT_TRUE(figures.knockOutAt);
  EXPECT_FALSE(figures.playerWon);

  Tap("PopupLose.ButtonClose");
  Tap("PopupLuckyGift.ButtonNoThank");
  WaitForPopup("PopupMainMenu");
  EXPECT_EQ(SavedLevel(), 1005);
}

}  // namespace
