/*
 * Checks the game manager's hold on time, its scene loading and its dealing of animations. The
 * time scale and the physics step are global, so each test looks at both after a change: slow
 * motion scales the step, 0.02 by default, along with the time.
 */
#include <set>

#include "data/DataManager.h"
#include "engine/core/Scenes.h"
#include "services/GameManager.h"
#include "support/EngineTest.h"

namespace {

using GameManagerTest = EngineTest;

TEST_F(GameManagerTest, LoadingASceneEndsSlowMotionAndRemembersTheTarget) {
  for (const char* name : {"Loading", "GamePlay", "MainMenu"}) {
    Scenes::Add(name, [](SceneObject&) {});
  }
  GameManager& game = GameManager::Instance();
  game.ChangeTimeScale(0.05f);
  EXPECT_FLOAT_EQ(Time::Step(), 0.001f);

  // With true, the Loading scene comes first and the target is kept in sceneName; with false, the
  // target is loaded directly.
  game.LoadScene("GamePlay", true);
  RunFrames();
  EXPECT_EQ(Scenes::Current(), "Loading");
  EXPECT_EQ(GameManager::Instance().sceneName, "GamePlay");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FLOAT_EQ(Time::Step(), 0.02f);

  game.LoadScene("MainMenu", false);
  RunFrames();
  EXPECT_EQ(Scenes::Current(), "MainMenu");

  // A hit landed in the frame of the load would otherwise slow the next scene down for good.
  game.LoadScene("GamePlay", true);
  game.ChangeTimeScale(0.05f);
  RunFrames();
  EXPECT_EQ(Scenes::Current(), "Loading");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FLOAT_EQ(Time::Step(), 0.02f);
}

// The lock drops the 0.05 asked for during the pause, and unlocking sets the scale to 1, not back
// to 0.5. The step stays at 0.02 * 0.5 = 0.01 throughout.
TEST_F(GameManagerTest, ThePauseLockHoldsOffSlowMotionAndLeavesTheStepAlone) {
  GameManager& game = GameManager::Instance();
  game.ChangeTimeScale(0.5f);
  game.ChangeTimeScalePause(0, true);
  game.ChangeTimeScale(0.05f);
  EXPECT_EQ(Time::Scale(), 0);
  game.ChangeTimeScalePause(1, false);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FLOAT_EQ(Time::Step(), 0.01f);
}

TEST_F(GameManagerTest, DealsEveryAnimationBeforeRepeatingOneEvenIfAskedBeforeItsFirstFrame) {
  for (int pass = 0; pass < 2; ++pass) {
    std::set<int> dealt;
    for (int i = 0; i < 50; ++i) {
      dealt.insert(GameManager::Instance().GetAnimation());
      RunFrames();
    }
    // Fifty different numbers with 1 the lowest and 50 the highest mean that each was dealt
    // exactly once. The first is asked for before the manager has run a frame.
    EXPECT_EQ(dealt.size(), 50u);
    EXPECT_EQ(*dealt.begin(), 1);
    EXPECT_EQ(*dealt.rbegin(), 50);
  }
}

TEST_F(GameManagerTest, CanSkipTheTutorial) {
  SceneObject& placed = SceneObject::Create("GameManager");
  // Kept inactive until isBreakTutorial is set, because the manager reads it as it wakes.
  placed.SetActive(false);
  placed.Add<GameManager>().isBreakTutorial = true;
  placed.SetActive(true);
  EXPECT_TRUE(DataManager::Instance().TutorialPrefs().IsTutorial(TutState::Done));
}

}  // namespace
