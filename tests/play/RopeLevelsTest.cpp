/*
 * Plays the rope levels through a scripted player: both tutorial maps, the full maps, and the ways
 * to lose. LaunchAt sets the level and the stored map, EnterLevel goes there and hands back a
 * player, and Begin starts the fight, so checks of the opening stand before Begin. Other tests
 * cover the markers at the screen's edge, reachable spawn points, what happens to a stored map id,
 * and random swinging that must stay inside the map.
 */
#include "RopeTest.h"
#include "content/maps/Maps.h"
#include "data/keys/PoolKeys.h"
#include "engine/core/Pools.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/ui/Control.h"
#include "spider/hazards/Traps.h"
#include "spider/maps/TutorialMaps.h"
#include "spider/screens/EdgeMarkers.h"
#include "support/ProgressMarks.h"

namespace {

using content::maps::FullPlans;
using content::maps::TutorialPlan;
using enum HeroSpiderType;

class RopeLevelsTest : public RopeTest {
protected:
  /// Who stands where is drawn at random, so this tries seeds until a captive has a guard beside it.
  Ref<HeroBaseSpider> EnterLevelWithGuardedCaptive() {
    // The seed lives in the options, so it moves on with each try and stays at the one that
    // worked. On success the level is still running, and the captive returned belongs to it.
    for (int tries = 0; tries < 40; ++tries, ++options.engine.seed) {
      LaunchAt(21, 2);
      EnterLevel();
      for (const Ref<HeroBaseSpider>& captive : RopePlayer::Living(Ally)) {
        for (const Ref<HeroBaseSpider>& guard : RopePlayer::Living(Enemy)) {
          // Beside means closer than 2.5 world units.
          if (glm::distance(captive->Position(), guard->Position()) < 2.5f) {
            return captive;
          }
        }
      }
    }
    throw std::runtime_error("No captive is ever guarded");
  }

  void ClaimWin() {
    // Read before PopupWin opens, because the level moves on at that moment. So this has to be
    // called right after the last enemy falls.
    const int level = Info().level_Spider;
    const int gold = Data().GameCurrencyPrefs().gold;
    WaitForPopup("PopupRagdollKO");
    Tap("PopupWin.ButtonClaim");
    // Wins of levels 5, 10 and so on bring the gift, which would otherwise stay in front of the
    // menu.
    if (level % 5 == 0) {
      Tap("PopupLuckyGift.ButtonNoThank");
    }
    WaitForPopup("PopupMainMenu");
    EXPECT_EQ(Info().level_Spider, level + 1);
    // The duel's own level is counted apart and must not move.
    EXPECT_EQ(Info().level, 1);
    EXPECT_EQ(Data().GameCurrencyPrefs().gold, gold + 80);
  }
};

TEST_F(RopeLevelsTest, BothTutorialMapsShowTheirEnemyAndHintAndAreWon) {
  // Launched once: ClaimWin leaves the game in the menu with level 2 next, so the second round
  // also tests the way on.
  LaunchAt(1);
  for (const int level : {1, 2}) {
    RopePlayer player = EnterLevel();
    const HeroBaseSpider& enemy = *RopePlayer::Living(Enemy).at(0);
    // After 3 seconds the camera is still on the enemy and nothing can be tapped. At 4.3 seconds
    // the start button's text must be there.
    Step(3);
    EXPECT_TRUE(enemy.virtualCamera->IsActive());
    EXPECT_TRUE(Look().buttons.empty());
    EXPECT_FALSE(Look().HasText("TAP TO START"));
    Step(1.3);
    EXPECT_TRUE(Look().HasText("TAP TO START"));

    const Ref<HintedMapSpider> map = SceneObject::Find<HintedMapSpider>();
    // The arrow exists from the start but is transparent until the fight begins.
    EXPECT_EQ(map->arrow->Get<AlphaGroup>()->alpha, 0) << level;

    player.Begin();
    Step(1);
    EXPECT_EQ(map->arrow->Get<AlphaGroup>()->alpha, 1) << level;
    EXPECT_TRUE(map->arrow->IsActive() && map->tutorialDes->IsActive()) << level;
    EXPECT_EQ(ProgressMarks(), "E");

    // Doing as the hint says beats the first enemy, and lifts the hero over the second one's wall.
    game->Down(playtest::FlipY(Camera::Main()->WorldToScreenPoint({TutorialPlan(level).hint->target, 0})));
    // The finger stays down all this time, since letting go ends the hint.
    Step(2.5);
    EXPECT_TRUE(level == 1 ? enemy.IsDie() : RopePlayer::Hero().Position().y > 10) << level;
    game->Up();
    EXPECT_FALSE(map->arrow->IsActive() || map->tutorialDes->IsActive());
    ASSERT_TRUE(player.Clear(Enemy));
    ClaimWin();
  }
  // Tutorial maps go by the level and leave no stored map behind.
  EXPECT_EQ(Info().mapID_Spider, -1);
}

TEST_F(RopeLevelsTest, EachFullMapIsWonWithItsCaptivesFreed) {
  for (int map = 0; map < static_cast<int>(FullPlans().size()); ++map) {
    SCOPED_TRACE(FullPlans()[map].name);
    // Levels 10 and up are past the tutorials, and level 10 also takes ClaimWin through its gift.
    LaunchAt(10 + map, map);
    RopePlayer player = EnterLevel();
    Step(1.1);
    const size_t enemies = RopePlayer::Living(Enemy).size();
    EXPECT_GE(enemies, 4);
    // A full map holds six bodies, enemies marked first: with four enemies the marks read
    // "EEEEAA", and "eeeeaa" once all are dealt with.
    EXPECT_EQ(ProgressMarks(), std::string(enemies, 'E') + std::string(6 - enemies, 'A'));

    player.Begin();
    // Captives come first, because the level ends with the last enemy.
    ASSERT_TRUE(player.Clear(Ally));
    EXPECT_EQ(Look().popups, std::vector<std::string>{"PopupGamePlaySpider"}) << "rescues win nothing";
    ASSERT_TRUE(player.Clear(Enemy));
    EXPECT_EQ(ProgressMarks(), std::string(enemies, 'e') + std::string(6 - enemies, 'a'));
    ClaimWin();
    EXPECT_EQ(Info().mapID_Spider, map);
  }
}

TEST_F(RopeLevelsTest, EachBodyOutOfThePictureHasAMarkerOnTheLineToIt) {
  LaunchAt(20, 0);
  RopePlayer player = EnterLevel();
  player.Begin();
  Step(1.5);
  const auto onScreen = [](const HeroBaseSpider& body) {
    return Vec2(Camera::Main()->WorldToScreenPoint(body.Position()));
  };
  const Vec2 hero = onScreen(RopePlayer::Hero());
  const auto shownMarkers = [] {
    auto markers = SceneObject::FindAll<EdgeMarker>();
    // Markers not in use stay in the scene with an alpha of 0, so they have to be left out.
    std::erase_if(markers, [](const Ref<EdgeMarker>& marker) { return marker->look->alpha == 0; });
    return markers;
  };

  size_t unseen = 0;
  for (const HeroSpiderType kind : {Enemy, Ally}) {
    for (const Ref<HeroBaseSpider>& body : RopePlayer::Living(kind)) {
      // The part of the picture that counts as seen runs from 0 to 540 across and from 75 to 835
      // down. Bodies in it need no marker.
      if (Rect{0, 75, 540, 760}.Contains(onScreen(*body))) {
        continue;
      }
      ++unseen;
      EXPECT_TRUE(std::ranges::any_of(shownMarkers(), [&](const Ref<EdgeMarker>& marker) {
        const Vec2 at = RectTransform::Of(marker->object()).ScreenRect().Centre();
        // Compares directions from the hero, not places, since a marker sits at the edge and its
        // body far beyond. A difference of 0.02 between unit vectors is about one degree.
        return marker->enemyFace->IsActive() == (kind == Enemy) &&
               glm::distance(Normalized(at - hero), Normalized(onScreen(*body) - hero)) < 0.02f;
      }));
    }
  }
  // Without a body out of sight the loop above would have checked nothing. The equal count then
  // rules out markers for bodies in plain view.
  EXPECT_GT(unseen, 0);
  EXPECT_EQ(shownMarkers().size(), unseen);

  ASSERT_TRUE(player.Clear(Ally));
  Step(0.3);
  for (const Ref<EdgeMarker>& marker : shownMarkers()) {
    EXPECT_FALSE(marker->allyFace->IsActive());
  }
}

TEST_F(RopeLevelsTest, EverySpawnPointCanBeReachedFromTheStart) {
  // Looked up afresh at each use, as a new launch builds a new map and leaves the old points
  // behind.
  const auto points = [] { return SceneObject::Find<MapSpider>()->enemyPoints; };
  for (int map = 0; map < static_cast<int>(FullPlans().size()); ++map) {
    std::optional<RopePlayer> player;
    // No level is loaded when the first round begins, so point 0 goes in without asking for the
    // number of points.
    for (size_t point = 0; point == 0 || point < points().size(); ++point) {
      // The tour costs health and enemies, so it goes on in a new level before it can end this one.
      if (!player || RopePlayer::Living(Enemy).size() < 3 ||
          RopePlayer::Hero().HealthComponent().Percent() < 0.4f) {
        LaunchAt(20, map);
        player.emplace(EnterLevel()).Begin();
      }
      EXPECT_TRUE(player->GoTo(points()[point]->Position(), 1.5f)) << "map " << map << ", point " << point;
    }
    EXPECT_GE(points().size(), 8);
  }
}

TEST_F(RopeLevelsTest, TheSawsKillTheHeroAndTheLevelStays) {
  LaunchAt(5, 1);
  RopePlayer player = EnterLevel();
  const Vec2 start = RopePlayer::Hero().Position();
  const Vec2 saw = SceneObject::FindAll<SawSpider>().back()->transform().Position();
  player.Begin();
  // Goes to the saw and halfway back, up to 30 times, until the hero is dead.
  for (int visits = 0; visits < 30 && !RopePlayer::Hero().IsDie(); ++visits) {
    player.GoTo(saw, 1.5f);
    player.GoTo(Lerp(saw, start, 0.5f), 1.5f);
  }
  ASSERT_TRUE(RopePlayer::Hero().IsDie());
  Tap("PopupLose.ButtonClose");
  // A lost level 5 brings the gift as well, and it has to be refused to reach the menu.
  Tap("PopupLuckyGift.ButtonNoThank");
  WaitForPopup("PopupMainMenu");
  EXPECT_EQ(Info().level_Spider, 5);
}

TEST_F(RopeLevelsTest, ACaptiveLeftToItsGuardLosesTheLevel) {
  const Ref<HeroBaseSpider> captive = EnterLevelWithGuardedCaptive();
  // The player begins and then does nothing, which leaves the guard to its captive.
  RopePlayer(*game).Begin();
  WaitUntil([&](const auto&) { return captive->IsDie(); }, 70);
  // Time slows to 0.3 at the captive's death and must be back at 1 once PopupLose is up, with the
  // hero still alive.
  EXPECT_FLOAT_EQ(Look().timeScale, 0.3f);
  WaitForPopup("PopupLose");
  EXPECT_FALSE(RopePlayer::Hero().IsDie());
  EXPECT_EQ(Look().timeScale, 1);
}

TEST_F(RopeLevelsTest, TheFightStartsOnceAndThenTheWholeScreenIsTheRope) {
  for (const int level : {3, 4}) {
    LaunchAt(level, 1, 500);
    RopePlayer player = EnterLevel();
    Step(0.5);
    EXPECT_EQ(Look().HasText("ATTACK"), level == 3);
    EXPECT_EQ(Look().HasText("THROW"), level == 4);
    // The button's place is kept, because it is tapped again after the button has gone.
    const Vec2 button = Look().ButtonsOf(kTapToPlay).at(0);
    game->Tap(button);
    const float fullHealth = HeroHealth();
    Step(0.5);
    EXPECT_TRUE(Look().buttons.empty());
    // Walks down the middle of the screen, from 10 to 810 in steps of 40, and finds no control in
    // the way of the rope.
    for (float y = 10; y < 850; y += 40) {
      EXPECT_FALSE(Use<Touch>().surface->Covers(playtest::FlipY({270, y}))) << y;
    }

    // The hero has to be hurt first, or a second start that refills the health would go unnoticed.
    player.GoTo(SceneObject::FindAll<SawSpider>().back()->transform().Position(), 1.5f);
    Step(0.5);
    ASSERT_LT(HeroHealth(), fullHealth);
    game->Tap(button);
    EXPECT_LT(HeroHealth(), fullHealth);
  }
}

TEST_F(RopeLevelsTest, AStoredMapThatDoesNotExistIsDrawnAgain) {
  // None of these names a full map: -1 lies below the range, the others beyond it. The drawn id
  // must be stored too, as the check reads it back and compares its name with the map in the
  // scene.
  for (const int stored : {-1, 3, std::numeric_limits<int>::max()}) {
    LaunchAt(3, stored);
    EnterLevel();
    EXPECT_EQ(SceneObject::Find<MapSpider>()->object().Name(), FullPlans().at(Info().mapID_Spider).name);
  }
}

TEST_F(RopeLevelsTest, ARopeLevelPassesTheLessonOfTheFirstFight) {
  LaunchToMenu({.lesson = TutState::GameRagdoll});
  EnterLevel();
  Step();
  EXPECT_EQ(Data().TutorialPrefs().curState, TutState::MergeItemAndHero);
}

TEST_F(RopeLevelsTest, InTestingModeKeysOpenAndCloseTheWinPopup) {
  options.engine.isTesting = true;
  LaunchAt(3);
  EnterLevel();
  game->Key("1");
  EXPECT_TRUE(Look().HasPopup("PopupWin"));
  // The level moves on as the popup opens, before anything is claimed.
  EXPECT_EQ(Info().level_Spider, 4);
  game->Key("2");
  WaitUntil([](const playtest::View& view) { return !view.HasPopup("PopupWin"); });
}

TEST_F(RopeLevelsTest, RandomSwingingStaysInsideEachMapAndLeavesNothingOutOfItsPool) {
  for (const auto& [level, map] : {std::pair{1, -1}, {2, -1}, {20, 0}, {20, 1}, {20, 2}}) {
    LaunchAt(level, map);
    RopePlayer player = EnterLevel();
    // A map of -1 stands for the tutorial map of that level, whose bounds come from another list.
    const Rect bounds = (map < 0 ? TutorialPlan(level) : FullPlans()[map]).grid.Bounds();
    int strays = 0;
    // Counts the frames in which the hero is outside, so a short escape between two swings is
    // caught too.
    player.afterFrame = [&] { strays += !bounds.Contains(RopePlayer::Hero().Position()); };
    player.Begin();
    // A fixed seed for each pair, such as 0 for level 1 and 22 for level 20 on map 2, makes a
    // failure repeatable.
    RandomStream random(map + level);
    player.SwingAtRandom(random, 15);
    EXPECT_EQ(strays, 0) << "level " << level << ", map " << map;
    // Bullets and hit effects still in flight get time to return to their pools. One that stays
    // out keeps the count above 0 until the wait gives up.
    WaitUntil(
        [](const auto&) {
          return Pools::SpawnedCount(PoolKeys::Bullet) + Pools::SpawnedCount(PoolKeys::Hit) == 0;
        },
        30);
  }
}

}  // namespace
