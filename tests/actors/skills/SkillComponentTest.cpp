/*
 * Checks a skill that casts itself again whenever its cooldown completes, and the two locks that
 * hold it back. It also covers duplicate and unknown names.
 */
#include "actors/ActorTest.h"
#include "actors/skills/SkillComponent.h"

namespace {

using SkillComponentTest = ActorTest;

TEST_F(SkillComponentTest, ASkillRepeatsOnlyWhileItsCompletionCastsItAgain) {
  ISkillComponent& skills = MakeActor<SkillComponent>().SkillComponent();
  const SkillPtr skill = skills.AddSkill("shot", 0, 5);
  EXPECT_THROW(skills.AddSkill("shot", 1, 1), std::invalid_argument);
  EXPECT_THROW(skills.GetSkill("kick"), std::out_of_range);
  EXPECT_FALSE(skills.CastSkill("kick"));
  int casts = 0;
  float lastTick = -1;
  // Adds 1 for a successful cast and 0 for a refused one.
  skill->OnCoolDownComplete().Add([&] { casts += skills.CastSkill("shot"); });
  skill->OnCoolDown().Add([&](float left) { lastTick = left; });

  skills.LockCoolDown(true);
  RunSeconds(1);
  EXPECT_EQ(casts, 0);
  skills.LockCoolDown(false);
  RunFrames();
  EXPECT_EQ(lastTick, 5);
  RunSeconds(5.1f);
  skills.Lock(true);
  RunSeconds(11);
  // The first cast comes as soon as the cooldown is unlocked and the second about 5 s later; the
  // next completion finds the skill locked and its cast is refused.
  EXPECT_EQ(casts, 2);
  EXPECT_FALSE(skill->IsBusy());
}

}  // namespace
