/*
 * Checks how an actor passes its life cycle on to its parts, and what it answers for parts that it
 * lacks. A recording part writes one word for each call, so that a single string shows both which
 * calls came and in which order.
 */
#include "actors/ActorTest.h"

#include "actors/BaseComponent.h"
#include "actors/states/State.h"

namespace {

struct Recorder : BaseComponent, IEnable, IStart, IUpdate, IDisable, IDestroy, IListener {
  explicit Recorder(std::string& trace) : trace(trace) {}

  void AwakeComponent(IActor&) override { trace += "awake "; }
  void EnableComponent(IActor&) override { trace += "enable "; }
  void StartComponent(IActor&) override { trace += "start "; }
  void UpdateComponent() override { trace += "update "; }
  void DisableComponent(IActor&) override { trace += "disable "; }
  void DestroyComponent(IActor&) override { trace += "destroy "; }
  void OnAddListener(IActor&) override { trace += "add "; }
  void OnRemoveListener(IActor&) override { trace += "remove "; }

  // Held by reference, so the string must outlive the part.
  std::string& trace;
};

TEST_F(ActorTest, PassesItsMomentsOnToThePartsThatItHadAtCreation) {
  std::string first, second, late;
  Actor& actor = MakeActor([&](SceneObject& body) {
    body.Add<Recorder>(first);
    body.Add<Recorder>(first);
    body.Add<Recorder>(second);
  });
  // Two parts share this string, which shows that each stage reaches both of them before the next
  // stage begins.
  EXPECT_EQ(first, "awake awake add add enable enable ");
  // Added after creation, this part gets no calls at all, not even the one for waking.
  actor.object().Add<Recorder>(late);
  RunFrames();
  actor.object().SetActive(false);
  actor.object().SetActive(true);
  // Destroyed here, while the strings that the recorders write to still exist.
  DestroyNow(actor.object());
  // Switching off and on again gives a second `enable` but no second `start`, and destruction
  // disables the part before it removes its listeners.
  EXPECT_EQ(second, "awake add enable start update disable enable disable remove destroy ");
  EXPECT_EQ(late, "");
}

TEST_F(ActorTest, MissingPartsIgnoreStatWritesAndRefuseTheRest) {
  Actor& actor = MakeActor();
  // Without a stats part this write is dropped silently, while reading the same value below
  // throws.
  actor.StatsComponent().Init("HP", 100);
  EXPECT_EQ(actor.HealthComponent().Percent(), 0);
  EXPECT_EQ(actor.HealthComponent().CurrentHealth(), 0);
  EXPECT_EQ(actor.ManaComponent().MaxMana(), 0);
  EXPECT_THROW(actor.StatsComponent().GetStatsValue("HP"), std::logic_error);
  EXPECT_THROW(actor.StateComponent().ChangeState<IdleState>(), std::logic_error);
  EXPECT_THROW(actor.StateComponent().IsCurrentState<IdleState>(), std::logic_error);
  EXPECT_THROW(actor.FinderComponent().Target(), std::logic_error);
}

}  // namespace
