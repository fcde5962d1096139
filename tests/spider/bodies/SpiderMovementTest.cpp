/*
 * Checks the rope from the press of a finger to its release. A press casts from the hero towards
 * the finger and takes the first thing hit; a wall or a body in sight holds the rope, and a spring
 * joint then shortens to draw the hero in. A hooked body is drawn as well. Letting go removes the
 * joint and leaves the hero its speed.
 */
#include "data/DataManager.h"
#include "data/keys/TagKeys.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/LineRenderer.h"
#include "spider/CameraManager_Spider.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/RopeRoom.h"

namespace {

class SpiderMovementTest : public RopeRoom {
protected:
  Ref<SpringJoint> JointOf(const HeroBaseSpider& body) { return body.object().Get<SpringJoint>(); }
  // The closing brace matters: without it a search for 20 would also count a buzz of 200.
  static size_t Buzzes() { return CallArgs("vibrate", ":20}").size(); }
};

TEST_F(SpiderMovementTest, AHeldFingerReelsTheHeroToTheFirstWallOnTheWay) {
  StartFight();
  Hold({3, kStanding + 6});
  // The finger is 3 to the right and 6 up, so the line climbs 2 for each 1 sideways. It rises 12 -
  // kStanding to the ceiling and thus moves half of that to the right.
  const Vec3 anchor((12 - kStanding) / 2, 12, 0);
  EXPECT_LT(glm::distance(rope->GrapplePoint(), anchor), 0.05f);
  EXPECT_EQ(StateOf(*hero), "SwingState");
  EXPECT_EQ(Buzzes(), 1u);

  RunSeconds(0.7f);
  const float length = JointOf(*hero)->maxDistance;
  RunSeconds(0.2f);
  // The joint loses 3 in 0.2 seconds, which is 15 a second. The 0.7 seconds before are there for
  // the reel to reach that speed.
  EXPECT_NEAR(length - JointOf(*hero)->maxDistance, 10 * 0.3f, 0.01f) << "the reel is at its top speed";
  // A cosine above 0.95 allows about 18 degrees between the hero's forward axis and the line of
  // the rope.
  EXPECT_GT(glm::dot(hero->transform().Forward(), Normalized(hero->Position() - anchor)), 0.95f);
  EXPECT_TRUE(rope->rope->IsEnabled());
  // Both ends are drawn at z = -0.2, a little nearer to the camera than the bodies at z = 0.
  EXPECT_EQ(rope->rope->Position(0), Vec3(Vec2(rope->GrapplePoint()), -0.2f));
  EXPECT_EQ(rope->rope->Position(1), Vec3(Vec2(hero->Position()), -0.2f));

  RunSeconds(5);
  EXPECT_LT(glm::distance(hero->Position(), anchor), 1.f);
  // The reel does not stop at zero, so the length may be negative while the hero hangs at the
  // anchor.
  EXPECT_LT(JointOf(*hero)->maxDistance, 0);
}

TEST_F(SpiderMovementTest, LettingGoKeepsTheFlightAndMirrorsAHeroThatFliesRight) {
  StartFight();
  for (const float x : {8.f, -12.f}) {
    Hold({x, 12});
    RunSeconds(0.9f);
    LetGo();
    EXPECT_FALSE(JointOf(*hero));
    EXPECT_FALSE(rope->rope->IsEnabled());
    EXPECT_EQ(StateOf(*hero), "FallState");
    EXPECT_EQ(hero->transform().Rotation(), Quat());
    // The product is positive only when the hero still flies to the side it was pulled to,
    // whichever side that is.
    EXPECT_GT(hero->rb->Velocity().x * x, 0);
    EXPECT_EQ(IsMirrored(*hero), x > 0);
  }
}

TEST_F(SpiderMovementTest, AHookedBodyComesAlongAtLimitedSpeedUntilItIsLetGo) {
  HeroBaseSpider& enemy = Enemy(11);
  hero->transform().SetPosition({-11, kStanding, 0});
  StartFight();
  Hold(enemy.Position());
  ASSERT_EQ(rope->target, Ref<HeroBaseSpider>(enemy));

  // Far above the limit on purpose; two frames later the rope must have cut it down.
  enemy.rb->SetVelocity({0, 30, 0});
  RunFrames(2);
  EXPECT_LT(glm::length(enemy.rb->Velocity()), 10.5f);
  RunSeconds(0.6f);
  EXPECT_LT(enemy.Position().x, 10);
  EXPECT_GT(hero->Position().x, -10);

  LetGo();
  EXPECT_FALSE(rope->target);
  EXPECT_FALSE(JointOf(enemy));
}

TEST_F(SpiderMovementTest, OnlyWallsAndRealBodiesInPlainSightHoldTheRope) {
  const HeroBaseSpider& hidden = Enemy(-10);
  Wall({-5, 1}, {1, 2});
  // A solid that the rope can hit, but without a body behind its Enemy tag. Neither that tag nor
  // Ground may hold the rope.
  SceneObject& thing = Wall({3, 1}, {1, 2});
  StartFight();

  for (const char* tag : {TagKeys::Enemy, TagKeys::Ground}) {
    thing.SetTag(tag);
    Hold({3, 1});
    EXPECT_FALSE(rope->IsSwing()) << tag;
    LetGo();
  }
  EXPECT_EQ(Buzzes(), 2u) << "any hit is felt";

  DataManager::Instance().AudioPrefs().SetVibration(false);
  Hold(hidden.Position());
  EXPECT_TRUE(rope->IsSwing());
  // The wall at x = -5 is hit before the enemy at -10, so the hero swings from the wall and no
  // body is hooked.
  EXPECT_FALSE(rope->target);
  EXPECT_EQ(Buzzes(), 2u);
}

TEST_F(SpiderMovementTest, TheCameraManagerCanHoldBackTheRelease) {
  StartFight();
  Hold({0, 12});
  level->cameraManager_Spider->isSlomotion = true;
  LetGo();
  EXPECT_TRUE(rope->IsSwing());

  level->cameraManager_Spider->isSlomotion = false;
  // The first rope was never released, so this press must replace its joint. A second joint would
  // pull the hero towards both points.
  Hold({12, 5});
  EXPECT_NEAR(rope->GrapplePoint().x, 12, 0.05f);
  EXPECT_EQ(hero->object().GetAll<SpringJoint>().size(), 1u);
}

}  // namespace
