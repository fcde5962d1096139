/*
 * Checks how the finders choose, keep and drop a target. Targets are tagged colliders on the x
 * axis, and the finders look for the tag "Enemy" within a radius of 10 while the fixture counts
 * the announced changes.
 */
#include "actors/ActorTest.h"
#include "actors/finders/FinderComponent.h"
#include "actors/finders/FinderNearestComponent.h"
#include "engine/physics/Collider.h"

namespace {

class FindersTest : public ActorTest {
protected:
  static Ref<Actor> MakeTarget(float x, const char* tag = "Enemy") {
    return MakeActor<SphereCollider>([&](SceneObject& body) {
      body.SetTag(tag);
      body.transform().SetPosition({x, 0, 0});
    });
  }

  template <class Finder>
  Finder& MakeFinder() {
    Actor& actor = MakeActor<Finder>();
    actor.ActorAction().OnTargetChanged.Add([&] { ++changes; });
    Finder& finder = *actor.object().template Get<Finder>();
    finder.tag = "Enemy";
    finder.radius = 10;
    finder.autoFindTarget = true;
    return finder;
  }

  int changes = 0;
};

TEST_F(FindersTest, OneKeepsItsTargetAndTheOtherTakesTheNearest) {
  const auto far = MakeTarget(8);
  // Nearer than the enemy, but with the wrong tag, so it must not be chosen.
  MakeTarget(1, "Ally");
  auto& keeper = MakeFinder<FinderComponent>();
  auto& nearest = MakeFinder<FinderNearestComponent>();
  RunFrames();
  // The first frame finds nothing yet; the target is there after the second.
  EXPECT_FALSE(keeper.Target());
  RunFrames();
  EXPECT_EQ(keeper.Target(), far);
  const auto near = MakeTarget(4);
  RunFrames(2);
  EXPECT_EQ(keeper.Target(), far);
  EXPECT_EQ(nearest.Target(), near);

  keeper.changeTargetWhenTooFar = true;
  // At 20 the old target is outside the radius of 10, so the keeper lets go of it and takes the
  // one at 4.
  far->Trans().SetPosition({20, 0, 0});
  RunFrames(3);
  EXPECT_EQ(keeper.Target(), near);
}

TEST_F(FindersTest, OnlyThePresentTargetsDeathDropsItAndThatIsNotAnnounced) {
  const auto earlier = MakeTarget(1);
  const auto present = MakeTarget(2);
  auto& finder = MakeFinder<FinderComponent>();
  finder.Actor()->ActorAction().OnSetTarget(earlier);
  finder.Actor()->ActorAction().OnSetTarget(present);
  // Until `removeTargetWhenKilled` is set, a death leaves the target in place.
  present->ActorAction().OnDie(*present);
  finder.removeTargetWhenKilled = true;
  earlier->ActorAction().OnDie(*earlier);
  EXPECT_EQ(finder.Target(), present);
  present->ActorAction().OnDie(*present);
  EXPECT_FALSE(finder.Target());
  // The two settings count, the drop does not. No frame runs in this test, so the automatic search
  // cannot add to the count.
  EXPECT_EQ(changes, 2);
}

}  // namespace
