/*
 * Plays whole duels through a scripted player and checks the fight, the knock-out and the way back
 * to the menu. A test launches at a chosen level, lets the player fight in a given style, and
 * judges the figures that come back. Later screens are reached by waiting for popups and tapping
 * their buttons.
 */
#include <nlohmann/json.hpp>

#include "duel/GameMode_Ragdoll.h"
#include "duel/HeroRagdollBase.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/DuelPlayer.h"
#include "playtest/Routes.h"
#include "support/PlayTest.h"

using playtest::DuelPlayer;
using playtest::FightFigures;
using playtest::View;
using namespace engine;

namespace {

class DuelPlayTest : public PlayTest {
protected:
  // Launches the game anew, so options such as the seed and screen size have to be set before this
  // call.
  void EnterDuel(int level) {
    LaunchToMenu({.level = level});
    playtest::GoToFight(*game);
  }

  // Reads the level from the text the game would save, not from what is on the screen.
  int SavedLevel() const { return nlohmann::json::parse(game->SaveText())["GameInfoPrefs"]["level"]; }
};

TEST_F(DuelPlayTest, ChargingEndsInACleanKnockOutOnEveryScreen) {
  struct Case {
    int level;
    size_t weaponPlace;
    int width, height;
  };
  // Pairs levels with weapon places and with narrow, tall and wide screens. The level also serves
  // as the seed, so a failing case can be repeated.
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
  // A second of steering up and to the left puts the player far from the bot, which then has to
  // cross the arena. The two checks below make sure the player really got there.
  for (int frame = 0; frame < 60; ++frame) {
    player.Steer({-1, 1});
  }
  const engine::Vec3 fledTo = Look().actors.at(0).world;
  EXPECT_LT(fledTo.x, -6);
  EXPECT_GT(fledTo.y, 4);

  const FightFigures figures = player.Fight(DuelPlayer::Style::Idle, 7);
  EXPECT_TRUE(figures.botArrivesAt);
  EXPECT_FALSE(figures.leftPicture);
  // Arriving is not enough: the bot must also have hurt the player.
  EXPECT_LT(Look().actors.at(0).health, Look().actors.at(0).maxHealth);
}

TEST_F(DuelPlayTest, TheKnockOutTakesTheLosersPlaceInItsCloseUp) {
  const auto drawnParts = [](Ref<HeroRagdollBase> fighter) {
    return std::ranges::count_if(fighter->object().GetAllInChildren<MeshRenderer>(Inactive::Include),
                                 [](const Ref<MeshRenderer>& part) { return part->IsActiveAndEnabled(); });
  };
  // Covers a loser on either side: charging at level 2 beats the bot, while idling at level 1005
  // lets the bot win. The fighters are still picked by the actual result.
  for (const auto& [level, style] :
       {std::pair{2, DuelPlayer::Style::Charge}, {1005, DuelPlayer::Style::Idle}}) {
    SCOPED_TRACE(level);
    EnterDuel(level);
    const auto duel = SceneObject::Find<GameMode_Ragdoll>();
    const FightFigures figures = DuelPlayer(*game).Fight(style);
    ASSERT_TRUE(figures.knockOutAt);
    const Ref<HeroRagdollBase> loser = figures.playerWon ? duel->enemy : duel->player;
    const Ref<HeroRagdollBase> winner = figures.playerWon ? duel->player : duel->enemy;

    Step(0.1);
    ASSERT_TRUE(loser->virtualCamera->IsEnabled());
    // None of the loser's meshes is drawn any more, while the winner must stay visible.
    EXPECT_EQ(drawnParts(loser), 0);
    EXPECT_GT(drawnParts(winner), 3);
    const auto effects = SceneObject::FindAll<ParticleSystem>();
    const Vec3 place = loser->tfBody->Position();
    EXPECT_TRUE(std::ranges::any_of(effects, [&](const Ref<ParticleSystem>& effect) {
      // The effect is recognised by its parent's name, and its distance is measured in x and y
      // alone, so depth does not matter.
      const Ref<Transform> burst = effect->transform().Parent();
      return burst && burst->object().Name() == "KnockOut" && effect->IsPlaying() &&
             glm::distance(Vec2(burst->Position()), Vec2(place)) < 0.1f;
    })) << "its effect stands in its place";
  }
}

TEST_F(DuelPlayTest, AWinLeadsThroughTheBannerBackToTheMenu) {
  EnterDuel(2);
  DuelPlayer(*game).Fight();
  // Taken as the fight returns, so the 6.5 s below run from there to the win popup.
  const double knockOut = Look().time;
  WaitForPopup("PopupRagdollKO");
  EXPECT_GT(Look().actors.at(0).world.y, 2) << "the winner floats";
  WaitForPopup("PopupWin");
  EXPECT_NEAR(Look().time - knockOut, 6.5, 0.2);

  Tap("PopupWin.ButtonClaim");
  WaitForPopup("PopupMainMenu");
  // Whatever the knock-out did to the speed of time must be undone by now, and the win has raised
  // the level from 2 to 3.
  EXPECT_EQ(Look().timeScale, 1);
  EXPECT_EQ(SavedLevel(), 3);
}

TEST_F(DuelPlayTest, AboveLevelSum1000ThePlayerCanLoseAndStillGetsTheLuckyGift) {
  EnterDuel(1005);
  const FightFigures figures = DuelPlayer(*game).Fight(DuelPlayer::Style::Idle);
  ASSERT_TRUE(figures.knockOutAt);
  EXPECT_FALSE(figures.playerWon);

  // The taps follow the order of the popups: closing the defeat leads to the gift, and declining
  // that leads to the menu. The saved level stays at 1005, since a loss earns no progress.
  Tap("PopupLose.ButtonClose");
  Tap("PopupLuckyGift.ButtonNoThank");
  WaitForPopup("PopupMainMenu");
  EXPECT_EQ(SavedLevel(), 1005);
}

}  // namespace
