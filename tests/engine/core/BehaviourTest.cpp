/*
 * Checks when behaviours are woken, called, paused and destroyed, and how references, scene loads,
 * fixed steps and pools behave around that. Witness writes its callbacks into a shared diary as
 * "name moment", and a test takes the diary and compares it with the exact sequence it expects.
 * Taking empties it, so each comparison covers just what happened since the last one. Several
 * tests therefore run a frame and throw the diary away first, to drop the notes of creation.
 */
#include <gmock/gmock.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Pools.h"
#include "engine/core/Scenes.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary : std::vector<std::string> {};

std::vector<std::string> TakeDiary() {
  return std::exchange(Use<Diary>(), {});
}

/// Writes its moments into the diary.
class Witness : public Behaviour {
public:
  bool isManager = false;
  Callback onFrame;

private:
  // The name is read at the moment of writing, so renaming an object changes its later entries.
  void Note(const char* moment) { Use<Diary>().push_back(object().Name() + " " + moment); }

  bool WakesFirst() const override { return isManager; }
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("activate"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { CallIfSet(onFrame); }
  void OnDeactivate() override { Note("deactivate"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
};

Witness& AddWitness(std::string name, Ref<Transform> parent = {}) {
  return SceneObject::Create(std::move(name), parent).Add<Witness>();
}

using BehaviourTest = EngineTest;

TEST_F(BehaviourTest, ASceneWakesInHierarchyOrderWithManagersFirstAndInactiveObjectsLeftAsleep) {
  Ref<Witness> sleeper;
  Scenes::Add("A", [&](SceneObject& root) {
    AddWitness("child", AddWitness("parent", root.transform()).transform());
    sleeper = AddWitness("sleeper", root.transform());
    // Switched off while the scene is still being built, before anything wakes, so not even its
    // create note may appear yet.
    sleeper->object().SetActive(false);
    // Set after Add has returned, which is early enough because the scene's objects wake once the
    // builder is done. It is added last and still has to come first.
    AddWitness("manager", root.transform()).isManager = true;
  });
  Scenes::Load("A");
  RunFrames(3);
  EXPECT_THAT(TakeDiary(),
              ElementsAre("manager create", "manager activate", "parent create", "parent activate",
                          "child create", "child activate", "manager first", "parent first", "child first"));

  // All three changes fall between two frames: creation happens once, each switch is reported at
  // once, and the first frame comes only after the last of them.
  for (const bool active : {true, false, true}) {
    sleeper->object().SetActive(active);
  }
  RunFrames();
  EXPECT_THAT(TakeDiary(), ElementsAre("sleeper create", "sleeper activate", "sleeper deactivate",
                                       "sleeper activate", "sleeper first"));
}

TEST_F(BehaviourTest, ReferencesDieAtTheEndOfTheFrameAndStayDeadWhenTheSlotIsReused) {
  const Ref<Witness> parent = AddWitness("parent");
  const Ref<Witness> child = AddWitness("child", parent->transform());
  Destroy(parent->object());
  // Destroy takes effect at the end of the frame, so until then the child can still be used.
  EXPECT_TRUE(child);
  RunFrames();
  // Several newcomers, to make it likely that the freed slots are taken again. A reference that
  // checked nothing but its slot would then come back to life.
  for (int i = 0; i < 4; ++i) {
    AddWitness("newcomer");
  }
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_THROW(child->transform(), DeadReference);
}

TEST_F(BehaviourTest, AFaultInOneBehaviourIsLoggedAndTheFrameGoesOn) {
  int frames = 0;
  // Following an empty reference throws, and the logged text names the type that it was meant to
  // refer to.
  AddWitness("faulty").onFrame = [] { Ref<Transform>()->Position(); };
  AddWitness("sound").onFrame = [&] { ++frames; };
  RunFrames();
  EXPECT_EQ(frames, 1);
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Transform")));
}

TEST_F(BehaviourTest, ASceneChangeFromACallbackWaitsForTheNextFrameAndSparesKeptObjects) {
  Scenes::Add("B", [](SceneObject& root) { AddWitness("new", root.transform()); });
  const Ref<Witness> kept = AddWitness("kept");
  kept->object().KeepAcrossScenes();
  const Ref<Witness> old = AddWitness("old");
  RunFrames();
  TakeDiary();
  // The callback holds a copy of the reference, since the local one must not be relied on from
  // inside a later frame.
  old->onFrame = [old] {
    Scenes::Load("B");
    // Shows that the callback runs on after asking for the load: the departure below is noted
    // under the new name.
    old->object().SetName("leaver");
  };
  RunFrames();
  EXPECT_THAT(TakeDiary(), IsEmpty()) << "the frame that asked for it ends in the old scene";
  EXPECT_EQ(Scenes::Current(), "");
  RunFrames();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("leaver deactivate", "leaver destroy", "new create", "new activate", "new first"));
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scenes::Current(), "B");
}

TEST_F(BehaviourTest, AHeldLoadWaitsAndADirectLoadCancelsIt) {
  Scenes::Add("A", [](SceneObject&) {});
  Scenes::Add("B", [](SceneObject&) {});
  auto load = Scenes::LoadAsync("A");
  // While this is false the load may not take over, however many frames pass.
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_EQ(Scenes::Current(), "");
  load->allowActivation = true;
  RunFrames();
  EXPECT_TRUE(load->isDone);

  load = Scenes::LoadAsync("A");
  // Were the earlier load of A still pending, it would take over during the five frames and leave
  // A as the current scene.
  Scenes::Load("B");
  RunFrames(5);
  EXPECT_EQ(Scenes::Current(), "B");
}

TEST_F(BehaviourTest, FocusLossAndCoverMakeOnePauseThatStopsTheClocks) {
  AddWitness("game");
  RunFrames();
  TakeDiary();
  const double before = Time::RealNow();
  // Cover and lost focus overlap: the first pauses, the second adds nothing, and lifting the cover
  // does not resume while focus is still away. Only its return does, so there is one pause and one
  // resume.
  Use<Lifecycle>().SetCovered(true);
  Use<Lifecycle>().SetFocus(false);
  Use<Lifecycle>().SetCovered(false);
  RunFrames(3);
  EXPECT_EQ(Time::RealNow(), before);
  Use<Lifecycle>().SetFocus(true);
  EXPECT_THAT(TakeDiary(), ElementsAre("game pause", "game resume"));
}

TEST_F(BehaviourTest, StepsKeepTheirRealRateUnderSlowMotionAndStopAtZero) {
  struct Stepper : Behaviour {
    void OnStep() override { deltas.push_back(Time::Delta()); }
    std::vector<float> deltas;
  };
  auto& stepper = Make<Stepper>();
  // In one real second, scale 0.05 yields 0.05 scaled seconds, which at a step of 0.001 is 50
  // steps, as many as 1 / 0.02 gives at full speed. A scale of 0 or a step of 0 must give none,
  // and the latter must not loop for ever.
  const struct {
    float scale, step;
    int steps;
  } cases[] = {{1, 0.02f, 50}, {0.05f, 0.001f, 50}, {0, 0.02f, 0}, {1, 0, 0}};
  for (const auto& [scale, step, steps] : cases) {
    Time::SetScale(scale);
    Time::SetStep(step);
    RunSeconds(1);
    // One step of slack allows for where the frames fall against the steps; where none are due,
    // none are allowed.
    EXPECT_NEAR(static_cast<double>(stepper.deltas.size()), steps, steps == 0 ? 0 : 1);
    EXPECT_THAT(std::exchange(stepper.deltas, {}), testing::Each(step));
  }
}

TEST_F(BehaviourTest, APoolReusesEachTemplatesOwnCopiesAndIgnoresASecondDespawn) {
  const Template spark{"Spark", [](SceneObject& root) { root.Add<Witness>(); }};
  const Template smoke{"Smoke", [](SceneObject&) {}};
  SceneObject& first = Pools::Spawn("Hit", spark);
  Pools::Despawn("Hit", first);
  // If this put the object into the pool twice, the two spawns of spark below would hand out the
  // same one.
  Pools::Despawn("Hit", first);
  // The pool shares its name between both templates, but a spark copy must not be passed off as
  // smoke.
  EXPECT_NE(&Pools::Spawn("Hit", smoke), &first);
  EXPECT_EQ(&Pools::Spawn("Hit", spark, {1, 2, 3}), &first);
  EXPECT_NE(&Pools::Spawn("Hit", spark), &first);
  EXPECT_EQ(first.transform().Position(), Vec3(1, 2, 3));
  // The smoke, the reused spark and the second spark.
  EXPECT_EQ(Pools::SpawnedCount("Hit"), 3);
}

}  // namespace
