/*
 * Runs coroutines on an owner behaviour and checks when they resume, end, fail or get stopped. The
 * routines append words to the shared steps list, so its contents show how far each one got and in
 * what order. Frames are advanced by hand, which lets the deadlines be checked to the frame.
 */
#include <gmock/gmock.h>

#include "framework/util/WaitForCallback.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using Tarvic::Framework::WaitForCallback;
using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public EngineTest {
protected:
  Routine EndOwnerMidway(Callback end) {
    co_await WaitFor::NextFrame();
    // Long enough to need memory of its own in the usual string implementations. It is read after
    // the owner has ended, so the routine's frame must still be whole then.
    const std::string local(100, 'x');
    end();
    steps.push_back(local.substr(99));
    co_await WaitFor::NextFrame();
    steps.push_back("resumed");
  }

  Routine Inner(bool fails) {
    co_await WaitFor::Seconds(0.1f);
    if (fails) {
      throw std::runtime_error("inner fault");
    }
    steps.push_back("inner");
  }

  Routine Outer(bool fails) {
    // A fault in the inner routine is thrown again here, so "outer" is not added.
    co_await Inner(fails);
    steps.push_back("outer");
  }

  Routine AwaitAnswer(std::function<void(WaitForCallback<bool>::Completion)> starter) {
    // Kept in a local because its result is read after the wait is over.
    const WaitForCallback<bool> wait(starter);
    co_await wait;
    steps.push_back(wait.Result() ? "yes" : "no");
  }

  std::vector<std::string> steps;
};

TEST_F(RoutineTest, ARoutineThatEndsItsOwnerRunsOnToItsNextWaitAndNoFurther) {
  const std::function<void(SceneObject&)> endings[] = {
      [](SceneObject& owner) { Destroy(owner); },
      [](SceneObject& owner) { DestroyNow(owner); },
      [](SceneObject& owner) {
        // Switching off ends the routine even though the owner is active again before the next
        // frame.
        owner.SetActive(false);
        owner.SetActive(true);
      },
  };
  for (const auto& end : endings) {
    auto& owner = Make<Behaviour>();
    const RunningRoutine running = owner.StartRoutine(EndOwnerMidway([&] { end(owner.object()); }));
    RunFrames(4);
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("x"));
    EXPECT_FALSE(running.IsRunning());
  }
}

TEST_F(RoutineTest, EachWaitHasItsOwnDeadlineOnItsOwnClock) {
  auto& owner = Make<Behaviour>();
  // Frames run at 60 a second. The half second and 29 frames make 59, and the 60th completes one
  // real second. By two real seconds "later", begun at 0.5, is over since 1.5, and the scaled
  // second is just complete.
  Time::SetScale(0.5f);
  owner.Delay(1, [&] { steps.push_back("scaled"); });
  owner.DelayRealTime(1, [&] { steps.push_back("real"); });
  owner.DelayRealTime(1, [&] { steps.push_back("stopped"); }).Stop();
  RunSeconds(0.5f);
  owner.DelayRealTime(1, [&] { steps.push_back("later"); });
  RunFrames(29);
  EXPECT_THAT(steps, ElementsAre());
  RunFrames();
  EXPECT_THAT(steps, ElementsAre("real"));
  RunSeconds(1);
  EXPECT_THAT(steps, ElementsAre("real", "later", "scaled"));
}

TEST_F(RoutineTest, ANestedRoutineHandsBackControlOrItsFault) {
  auto& owner = Make<Behaviour>();
  owner.StartRoutine(Outer(true));
  owner.StartRoutine(Outer(false));
  RunSeconds(0.1f);
  EXPECT_THAT(steps, ElementsAre("inner", "outer"));
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("inner fault")));
}

TEST_F(RoutineTest, ACallbackWaitEndsOnItsAnswerAndOutlivesItsRoutine) {
  auto& owner = Make<Behaviour>();
  // This answer comes while the wait is still being started, and must count all the same.
  owner.StartRoutine(AwaitAnswer([](auto answer) { answer(false); }));
  WaitForCallback<bool>::Completion late;
  WaitForCallback<bool>::Completion tooLate;
  owner.StartRoutine(AwaitAnswer([&](auto answer) { late = answer; }));
  owner.StartRoutine(AwaitAnswer([&](auto answer) { tooLate = answer; })).Stop();
  RunFrames(5);
  EXPECT_THAT(steps, ElementsAre("no"));
  late(true);
  // The routine that asked was stopped, so the late answer has to go nowhere without harm.
  tooLate(true);
  RunFrames();
  EXPECT_THAT(steps, ElementsAre("no", "yes"));
}

}  // namespace
