/*
 * Checks that the animation back ends give the same news of events and ends to an actor's
 * listeners. The fixture builds a body whose states play clips through either the mixer or the
 * animator, and collects the news in one string, which `NewsAfter` returns and empties.
 */
#include "actors/ActorTest.h"
#include "actors/anim/AnimComponents.h"
#include "actors/states/BrainComponent.h"
#include "actors/states/StateComponent.h"

namespace {

class AnimComponentsTest : public ActorTest {
protected:
  AnimComponentsTest() {
    const auto punch = std::make_shared<AnimationClip>("punch", 0.5f);
    // The event at 0.2 s and the end at 0.5 s lie far enough apart for a check at 0.4 s to see the
    // one without the other.
    punch->Event(0.2f, "land");
    const auto idle = std::make_shared<AnimationClip>("idle", 0.3f, AnimationClip::Wrap::Loop);
    controller = std::make_shared<AnimatorController>(std::vector{idle, punch});
    brain->Add<IdleState>("idle");
    brain->Add<AttackState>("punch");
  }

  Actor& MakeBody(bool usesMixer) {
    Actor& actor = MakeActor<StateComponent>([&](SceneObject& body) {
      // The brain and the back end are added before anything wakes, so the actor finds them as it
      // is created.
      body.Add<BrainComponent>()._brain = brain;
      SceneObject& model = SceneObject::Create("Model", body.transform());
      model.Add<Animator>().controller = controller;
      if (usesMixer) {
        model.Add<ClipPlayer>();
        body.Add<MixerAnimComponent>().mixerAnimator = model.Add<MixerAnimator>();
      } else {
        body.Add<AnimatorComponent>()._anim = model.Add<AnimatorDriver>();
      }
    });
    RunFrames();
    actor.ActorAction().OnAnimationEvent.Add([&](const AnimationInfo& info, const EventInfo& event) {
      news += info.animationName + ":" + event.eventName + " ";
    });
    actor.ActorAction().OnAnimationComplete.Add(
        [&](const AnimationInfo& info) { news += info.animationName + " "; });
    return actor;
  }

  std::string NewsAfter(float seconds) {
    RunSeconds(seconds);
    // Emptying the string lets each expectation see just the news since the last one.
    return std::exchange(news, {});
  }

  ControllerPtr controller;
  std::shared_ptr<Brain> brain = std::make_shared<Brain>();
  std::string news;
};

TEST_F(AnimComponentsTest, EveryBackEndReportsEachPlayOnce) {
  for (const auto& [usesMixer, isTrigger] : {std::pair{true, false}, {false, false}, {false, true}}) {
    SCOPED_TRACE(fmt::format("mixer {}, trigger {}", usesMixer, isTrigger));
    brain->_isTrigger = isTrigger;
    Actor& actor = MakeBody(usesMixer);
    // A second body on the same brain and controller comes and goes, and the first must still work
    // afterwards.
    DestroyNow(MakeBody(usesMixer).object());
    IStateComponent& states = actor.StateComponent();

    states.ChangeState<IdleState>();
    // The loop of 0.3 s goes round three times in this second, yet its end is reported once.
    EXPECT_EQ(NewsAfter(1), "idle ");
    states.ChangeState<IdleState>();
    states.ChangeState<AttackState>();
    EXPECT_EQ(NewsAfter(0.4f), "punch:land ") << "the loop that fades out must not end the punch";
    EXPECT_EQ(NewsAfter(1), "punch ");
    states.ChangeState<AttackState>();
    EXPECT_EQ(NewsAfter(1), "punch:land punch ");

    actor.AnimComponent().FlipX(false);
    // The repeated call must leave the scale at -1, so `FlipX` sets a side and does not toggle it.
    actor.AnimComponent().FlipX(false);
    EXPECT_EQ(actor.AnimComponent().AnimationTransform().WorldScale().x, -1);
    // The mixer turns the model alone, the animator the whole actor.
    EXPECT_EQ(actor.Trans().LocalScale().x, usesMixer ? 1 : -1);
    DestroyNow(actor.object());
  }
}

TEST_F(AnimComponentsTest, APlayThatSkipsItsStartOrIsUnknownReportsNoEnd) {
  MakeBody(false).AnimComponent().SetAnimation("punch", 1, false, 0.5f, false);
  EXPECT_THROW(MakeBody(true).AnimComponent().SetAnimation("dance", 1, false, 0, false), std::out_of_range);
  // Neither call leaves any news, not even the event at 0.2 s.
  EXPECT_EQ(NewsAfter(1), "");
}

}  // namespace
