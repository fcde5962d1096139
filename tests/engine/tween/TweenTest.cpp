/*
 * Runs tweens on one transform in simulated time and checks what they write and whether their
 * completion is counted.
 */
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class TweenTest : public EngineTest {
protected:
  float X() const { return target->Position().x; }

  Ref<Transform> target = SceneObject::Create("target").transform();
  int completions = 0;
  Callback count = [this] { ++completions; };
};

TEST_F(TweenTest, ItWaitsItsDelayEasesOutAndEndsExactly) {
  TweenMoveX(*target, 9, 1).SetDelay(0.5f).OnComplete(count);
  RunSeconds(0.25f);
  target->SetPosition({1, 0, 0});
  RunSeconds(0.75f);
  // The start is read when the delay ends, so it is 1, not 0. Half of the second has then run, and
  // easing out makes that 1 - 0.5 * 0.5 = 0.75 of the way.
  EXPECT_NEAR(X(), 1 + 8 * 0.75f, 1e-3f);
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 9);
  RunSeconds(0.5f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AKilledTweenOrOneWhoseTargetDiesNeverCompletes) {
  TweenMoveX(*target, 1, 0.2f).OnComplete(count);
  KillTweens(*target);
  TweenScale(*target, 2, 0.5f).OnComplete(count);
  // Destroys the target at 0.3 seconds, before the scaling would complete at 0.5.
  TweenMoveX(*target, 1, 0.3f).OnComplete([&] { DestroyNow(target->object()); });
  RunSeconds(1);
  EXPECT_FALSE(target);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsAndTheNewerWritesLast) {
  Time::SetScale(0);
  TweenScale(*target, 2, 0.1f).OnComplete(count);
  TweenMoveX(*target, -100, 2).Unscaled();
  // By speed, 10 units at 5 a second take 2 seconds, as long as the older tween, so the order of
  // their writes decides where the target ends.
  TweenMove(*target, {10, 0, 0}, 5).BySpeed().SetEase(Ease::Linear).Unscaled();
  RunSeconds(2.5f);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(completions, 0);
}

TEST(EaseTest, NoCurveJumps) {
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBack); ++ease) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.02f) << ease;
    }
  }
}

}  // namespace
