/*
 * Swings a ball on a spring that serves as a rope, first towards a fixed point and then around a
 * walled arena. Attach fixes the far end and takes the present distance as the rope's length; Reel
 * then shortens it and runs one step, so Attach has to come first.
 */
#include "engine/core/Random.h"
#include "engine/physics/SpringJoint.h"
#include "support/PhysicsTest.h"

namespace engine {
namespace {

class SpringJointTest : public PhysicsTest {
protected:
  void SetUp() override {
    hero = Ball({0, 0, 0});
    hero->drag = 0.2f;
    hero->sweptRadius = 0.4f;
    hero->constraints = BodyConstraints::PlanarNoSpin();
    rope = hero->object().Add<SpringJoint>();
    rope->autoConfigureConnectedAnchor = false;
    rope->spring = 20;
    rope->damper = 5;
    rope->massScale = 4.5f;
  }

  void Attach(Vec3 anchor) {
    rope->connectedAnchor = anchor;
    rope->maxDistance = glm::distance(hero->Position(), anchor);
    reelSpeed = 0;
  }

  void Reel() {
    // Reeling speeds up by 0.01 a step up to 0.3, reached after 30 steps with 4.65 units drawn in.
    reelSpeed = std::min(reelSpeed + 0.01f, 0.3f);
    rope->maxDistance -= reelSpeed;
    RunSteps();
  }

  Ref<RigidBody> hero;
  Ref<SpringJoint> rope;
  float reelSpeed = 0;
};

TEST_F(SpringJointTest, ReelsTheHeroInAndHoldsItCalmly) {
  const Vec3 anchor(0, 10, 0);
  Attach(anchor);
  int steps = 0;
  for (; steps < 200 && glm::distance(hero->Position(), anchor) > 1; ++steps) {
    Reel();
  }
  EXPECT_NEAR(steps * 0.02f, 1.4f, 0.25f);
  // The length keeps shrinking far below zero here, and the hero must still settle at the anchor.
  for (int i = 0; i < 500; ++i) {
    Reel();
  }
  EXPECT_VEC_NEAR(hero->Position(), anchor, 0.5f);
}

TEST_F(SpringJointTest, NeitherSwingsNorShotsPassThroughThinWalls) {
  Arena(15, 0.2f);
  RandomStream random(4);
  for (int swing = 0; swing < 100; ++swing) {
    const Vec3 heading(Normalized(random.InsideUnitCircle()), 0);
    const auto hit = World().Raycast(hero->Position(), heading, 100);
    ASSERT_TRUE(hit) << "swing " << swing;
    Attach(hit->point);
    if (swing % 4 == 0) {
      // At 300 units per second a step covers 6 units, while the walls are 0.2 thick, so the hero
      // could jump across one without its path being swept.
      hero->SetVelocity(heading * 300.f);
    }
    for (int step = random.Range(10, 100); step > 0; --step) {
      Reel();
      ASSERT_LT(std::max(std::abs(hero->Position().x), std::abs(hero->Position().y)), 14.7f)
          << "swing " << swing;
    }
  }
}

}  // namespace
}  // namespace engine
