/*
 * Checks the flow of a level: close-ups with slow motion, starting, ending once, and the progress
 * bar. Each test places bodies in the room by their x position and drives them directly with
 * damage or rescue, then looks at the level's reaction.
 */
#include "content/rope/RopeScreen.h"
#include "meta/screens/PopupLose.h"
#include "meta/screens/PopupWin.h"
#include "spider/CameraManager_Spider.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/RopeRoom.h"
#include "support/ProgressMarks.h"

namespace {

using LevelFlowTest = RopeRoom;

TEST_F(LevelFlowTest, TheFirstOfTwoCloseUpsEndsTheSlowMotionOfBoth) {
  HeroBaseSpider& first = Enemy(-5);
  HeroBaseSpider& second = Enemy(5);
  level->cameraManager_Spider->ShowSlomotion(first);
  RunSeconds(1);
  // Begins one second into the first close-up. Slow motion stops two seconds after the first
  // began, while the second camera stays on for its own two seconds.
  level->cameraManager_Spider->ShowSlomotion(second);
  RunSeconds(0.9f);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
  RunSeconds(0.2f);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(first.virtualCamera->IsActive());
  EXPECT_TRUE(second.virtualCamera->IsActive());
  RunSeconds(1);
  EXPECT_FALSE(second.virtualCamera->IsActive());
}

TEST_F(LevelFlowTest, ASecondStartRefillsNobodysHealth) {
  StartFight();
  hero->ApplyDamage(10);
  // StartFight has already started the level, so this second start must not undo the damage.
  level->OnStartGame();
  EXPECT_EQ(Health(*hero), FullHealth(*hero) - 10);
}

TEST_F(LevelFlowTest, ALevelEndsOnlyOnce) {
  HeroBaseSpider& enemy = Enemy(5);
  Ally(-5);
  StartFight();
  enemy.ApplyDamage(FullHealth(enemy));
  // Both sides fall in the same frame, the enemy first, so the level is won and the hero's death
  // must not bring up the other popup as well.
  hero->ApplyDamage(FullHealth(*hero));
  ASSERT_TRUE(RunUntil([] { return bool(PopupWin::Instance()); }, 8));
  RunSeconds(3);
  EXPECT_FALSE(PopupLose::Instance());
}

TEST_F(LevelFlowTest, TheProgressBarSortsItsMarksAndDropsBodiesThatAreGone) {
  Instantiate({"Bar", [](SceneObject& root) {
                 content::rope::AddProgressBar(Builder(root).ScreenCanvas("Canvas"));
               }});
  HeroBaseSpider& waiting = Ally(-10);
  Enemy(4);
  HeroBaseSpider& freed = Ally(-6);
  HeroBaseSpider& beaten = Enemy(7);
  Enemy(10);
  freed.CollectAlly();
  EXPECT_EQ(ProgressMarks(), "") << "before the level's first second is over";

  RunSeconds(0.6f);
  // Enemies come before allies, and a beaten or freed body is written in lower case.
  EXPECT_EQ(ProgressMarks(), "EEEaA");
  beaten.ApplyDamage(FullHealth(beaten));
  // The beaten enemy was placed second of three, yet its mark moves to the front of its group.
  EXPECT_EQ(ProgressMarks(), "eEEaA");
  DestroyNow(freed.object());
  // Freeing the other ally updates the bar, which now drops the destroyed one: a single ally mark
  // is left.
  waiting.CollectAlly();
  EXPECT_EQ(ProgressMarks(), "eEEa");
}

}  // namespace
