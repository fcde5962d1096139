/*
 * Checks bodies, characters, queries and trigger reports in small scenes built from balls and
 * blocks. A test sets up its objects, advances the simulation by steps or frames, and compares the
 * outcome with values worked out by hand from a step of 0.02 seconds. Changes made through a
 * transform between steps count as teleports that the next step or query has to respect. The
 * contact tests hang an Ear on objects, which records the colliders it hears of and can run a
 * callback in the middle of a report.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/ContactListener.h"
#include "support/PhysicsTest.h"

namespace engine {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, RestsOnItsCollidersAndFallsWhenTheFloorGoes) {
  auto& floor = Block({0, -1, 0}, {20, 2, 20});
  auto& table = At({0, 3, 0}).Add<RigidBody>();
  for (const float x : {-1.f, 1.f}) {
    // The boxes hang one unit below the table and the floor's top is at 0. Half a box plus that
    // unit puts the resting table at 1.5.
    At({x, 2, 0}, table.transform()).Add<BoxCollider>();
  }
  RunSteps(100);
  EXPECT_VEC_NEAR(table.Position(), Vec3(0, 1.5f, 0), 0.03f);

  // Doubling the height makes the offset 2 and half a box 1, so the table now rests at 3. The
  // negative x mirrors the boxes, which must leave them solid.
  table.transform().SetLocalScale({-1, 2, 1});
  table.transform().SetPosition({5, 4, 0});
  RunSteps(100);
  EXPECT_VEC_NEAR(table.Position(), Vec3(5, 3, 0), 0.03f);

  floor.object().SetActive(false);
  RunSteps(50);
  EXPECT_NEAR(table.Velocity().y, -9.81f, 0.05f);
}

TEST_F(BodyTest, ForcesFollowTheirModeAndTheConstraints) {
  // With a push of 100 on a mass of 2, Force gives 100 / 2 * 0.02 = 1, Acceleration 100 * 0.02 =
  // 2, Impulse 100 / 2 = 50 and VelocityChange the full 100.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 1},
                                               {ForceMode::Acceleration, 2},
                                               {ForceMode::Impulse, 50},
                                               {ForceMode::VelocityChange, 100}};
  for (const auto& [mode, speed] : cases) {
    auto& body = Ball({0, 0, 0});
    body.mass = 2;
    body.useGravity = false;
    body.constraints = BodyConstraints::Planar();
    // The quarter turn makes the body's own x point along the world's y, so the push must come out
    // upwards. The z part of the push is dropped by the planar constraints.
    body.transform().SetEulerAngles({0, 0, 90});
    body.AddRelativeForce({100, 0, 100}, mode);
    // Three steps end at the speed of a single push, so a force must not be applied again on later
    // steps.
    RunSteps(3);
    EXPECT_VEC_NEAR(body.Velocity(), Vec3(0, speed, 0), 1e-3f);
    DestroyNow(body.object());
  }
}

TEST_F(BodyTest, AKinematicBodyStaysPutPushesOthersAndCanBeReleased) {
  auto& paddle = Ball({0, 0, 0});
  paddle.isKinematic = true;
  auto& ball = Ball({2, 0, 0});
  ball.useGravity = false;
  for (int step = 1; step <= 30; ++step) {
    paddle.transform().SetPosition({0.1f * step, 0, 0});
    RunSteps();
  }
  EXPECT_VEC_NEAR(paddle.Position(), Vec3(3, 0, 0), 1e-5f);
  // The paddle ends at 3 and both balls have a radius of 0.5, so the pushed ball must be at about
  // 4 or beyond.
  EXPECT_GT(ball.Position().x, 3.95f);

  paddle.isKinematic = false;
  // One second of free fall covers about 4.9 units.
  RunSteps(50);
  EXPECT_LT(paddle.Position().y, -4);
}

TEST_F(BodyTest, ANestedBodyIsFreeOfItsParentButJumpsWithIt) {
  auto& child = Ball({3, 0, 0});
  auto& parent = Ball({0, 0, 0});
  child.transform().SetParent(parent.transform());
  child.useGravity = false;
  child.interpolate = parent.interpolate = true;
  parent.SetAngularVelocity({0, 0, 3});
  RunFrames(40);
  EXPECT_VEC_NEAR(child.Position(), Vec3(3, 0, 0), 1e-4f);

  // Setting the parent's transform is a jump, which carries the child along, unlike the spin and
  // fall simulated before. Adding to the current position keeps the jump purely along z.
  parent.transform().SetPosition(parent.Position() + Vec3(0, 0, 7));
  RunFrames(5);
  EXPECT_NEAR(child.Position().z, 7, 1e-3f);
}

TEST_F(BodyTest, IsDrawnMovingEvenlyWithoutDisturbingTheSteps) {
  auto& smooth = Ball({0, 0, 0});
  auto& plain = Ball({0, 0, 5});
  smooth.interpolate = true;
  for (auto* body : {&smooth, &plain}) {
    body->useGravity = false;
    body->SetVelocity({6, 0, 0});
  }
  RunFrames(3);
  for (int frame = 0; frame < 30; ++frame) {
    // At 6 units per second, 0.1 per frame means 60 frames a second, while steps come 50 times a
    // second and move 0.12 each. Without interpolation some frames would show no movement at all.
    const float before = smooth.Position().x;
    RunFrames();
    EXPECT_NEAR(smooth.Position().x - before, 0.1f, 1e-3f);
  }
  smooth.interpolate = false;
  RunFrames();
  // Exact equality shows that the drawn positions never leaked into the simulated ones.
  EXPECT_EQ(smooth.Position().x, plain.Position().x);
}

TEST_F(BodyTest, LayersPairsAndGroupsLetSolidsPass) {
  auto& floor = Block({0, -1, 0}, {40, 2, 4});
  auto& plain = Ball({0, 0.5f, 0});
  auto& byLayer = Ball({3, 0.5f, 0});
  auto& byPair = Ball({6, 0.5f, 0});
  auto& byGroup = Ball({0, 3, 0});
  // Sharing a group lets the upper ball fall through the lower one, so both end up resting on the
  // floor at 0.5.
  plain.group = byGroup.group = 1;
  byLayer.object().SetLayer(5);
  // The balls are already touching the floor when the exceptions are made, so existing contacts
  // must be let go too.
  RunSteps(5);
  World().IgnoreLayerCollision(0, 5);
  World().IgnoreCollision(*byPair.object().Get<Collider>(), floor);
  RunSteps(60);
  EXPECT_NEAR(plain.Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(byGroup.Position().y, 0.5f, 0.05f);
  EXPECT_LT(byLayer.Position().y, -3);
  EXPECT_LT(byPair.Position().y, -3);
}

TEST_F(BodyTest, ACharacterLandsSlidesAndStopsAtWalls) {
  Arena(5, 1);
  // The trigger lies in the character's way down and must not stop it.
  Block({0, 0, 0}, Vec3(3)).isTrigger = true;
  auto& character = At({0, 3, 0}).Add<CharacterController>();
  // The fall is cut short by the floor at -5, leaving the centre one unit above it, yet the
  // sideways part of the move is kept in full.
  character.Move({1, -100, 0});
  EXPECT_TRUE(character.IsGrounded());
  EXPECT_VEC_NEAR(character.transform().Position(), Vec3(1, -4, 0), 0.05f);
  for (int i = 0; i < 100; ++i) {
    // The moves add up to 20 sideways, far beyond the wall at 5, so the character stops with its
    // radius of 0.5 to spare. The small downward part presses it against the floor.
    character.Move({0.2f, -0.1f, 0});
  }
  EXPECT_VEC_NEAR(character.transform().Position(), Vec3(4.5f, -4, 0), 0.05f);
  character.Move({0, 2, 0});
  EXPECT_FALSE(character.IsGrounded());
  EXPECT_NEAR(character.transform().Position().y, -2, 0.05f);
}

TEST_F(BodyTest, RaysHitTheNearestOfTheirLayers) {
  auto& wall = Block({60, 0, 0}, {2, 100, 4});
  wall.object().SetLayer(3);
  auto& body = At({5, 1, 0}).Add<RigidBody>();
  auto& sensor = At({5, 0, 0}, body.transform()).Add<CapsuleCollider>();
  sensor.isTrigger = true;
  // This ball encloses the origin, and a ray that starts inside a collider does not report it.
  // That leaves the sensor and the wall as the two hits.
  Ball({0.2f, 0, 0});

  // The direction has length 2, yet distances come back in world units: the sensor's near side is
  // at 5 - 0.5 = 4.5. The hit names the transform of the body, not that of the collider's own
  // object.
  const auto hits = World().RaycastAll({0, 0, 0}, {2, 0, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].transform.Get(), &body.transform());
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
  EXPECT_EQ(World().Raycast({0, 0, 0}, kRight, 100, kAllLayers, Triggers::Ignore)->collider.Get(), &wall);
  // The wall's face is at 59, just out of reach.
  EXPECT_FALSE(World().Raycast({0, 0, 0}, kRight, 58, LayerBit(3)));
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 0}));
  EXPECT_FALSE(World().Raycast({0, 1.1f, 0}, kRight, 20));

  // Slanted rays against a large, distant face check precision. The longest is about 74 units, so
  // the range of 100 is enough.
  for (float y = -45; y < 45; y += 1.7f) {
    const auto hit = World().Raycast({0, 0, 0}, {59, y, 0}, 100, LayerBit(3));
    ASSERT_TRUE(hit);
    EXPECT_VEC_NEAR(hit->point, Vec3(59, y, 0), 2e-3f);
    EXPECT_VEC_NEAR(hit->normal, Vec3(-1, 0, 0), 0.01f);
  }
}

TEST_F(BodyTest, OverlapQueriesSeeTrueShapesWhereTheyStandNow) {
  auto& diamond = Block({0, 0, 0}, Vec3(2));
  diamond.transform().SetEulerAngles({0, 0, 45});
  EXPECT_TRUE(World().CheckSphere({1.5f, 0, 0}, 0.2f));
  // The turned block has corners 1.41 out on the axes but faces only 1 out along the diagonals.
  // This sphere's centre is 1.56 out and it reaches in to 1.16, so it would touch the block's
  // bounding box but misses the block itself.
  EXPECT_FALSE(World().CheckSphere({1.1f, 1.1f, 0}, 0.4f));
  EXPECT_TRUE(World().CheckBox({0, 0, 0}, Vec3(0.1f)));

  diamond.transform().SetPosition({10, 0, 0});
  diamond.transform().SetLocalScale(0);
  // No step has run since the move, so queries must pick up new transforms by themselves. A
  // collider scaled to nothing can still be found at its position.
  EXPECT_TRUE(World().OverlapSphere({0, 0, 0}, 5).empty());
  EXPECT_EQ(World().OverlapSphere({9, 0, 0}, 5).size(), 1u);
}

// Notes the other collider of each trigger entry in order of arrival. The entry is recorded before
// the optional callback runs, so a callback that switches objects off cannot lose it.
class Ear : public Behaviour, public ContactListener {
public:
  void OnTriggerEnter(Collider& other) override {
    heard.push_back(&other);
    CallIfSet(then);
  }

  std::vector<const Collider*> heard;
  Callback then;
};

using ContactTest = PhysicsTest;

TEST_F(ContactTest, ATriggerReportsEachEntryToBothSidesAndTheirBodies) {
  auto& zone = Block({0, 0, 0}, Vec3(4));
  zone.isTrigger = true;
  auto& body = At({0, 0, 0}).Add<RigidBody>();
  body.useGravity = false;
  auto& limb = At({0, 0, 0}, body.transform()).Add<SphereCollider>();
  const std::array ears{&zone.object().Add<Ear>(), &limb.object().Add<Ear>(), &body.object().Add<Ear>()};
  const auto expectEntries = [&](size_t count) {
    RunSteps(3);
    for (const Ear* ear : ears) {
      EXPECT_EQ(ear->heard.size(), count);
    }
  };

  expectEntries(1);
  EXPECT_EQ(ears[0]->heard[0], &limb);
  EXPECT_EQ(ears[2]->heard[0], &zone);
  // A trigger reports the overlap but must not push the body out.
  EXPECT_EQ(body.Position(), Vec3(0));

  // Off and on again without a step in between still counts as a new entry.
  limb.SetEnabled(false);
  limb.SetEnabled(true);
  expectEntries(2);
  // Leaving adds no entry, so the count stays at 2. The zone then moves to span 6 to 10, which
  // takes in the body at 9, and an entry counts no matter which side moved.
  body.transform().SetPosition({9, 0, 0});
  expectEntries(2);
  zone.transform().SetPosition({8, 0, 0});
  expectEntries(3);
}

TEST_F(ContactTest, AnObjectSwitchedOffOrDestroyedByOneContactHasNoMore) {
  for (const bool destroy : {false, true}) {
    // The second round is played 20 units higher, clear of the balls left over from the first.
    auto& bomb = Block({0, destroy ? 20 : 0, 0}, Vec3(6));
    bomb.isTrigger = true;
    auto& first = Ball(bomb.transform().Position() + kRight).object().Add<Ear>();
    auto& second = Ball(bomb.transform().Position() - kRight).object().Add<Ear>();
    int blasts = 0;
    bomb.object().Add<Ear>().then = [&] {
      ++blasts;
      destroy ? DestroyNow(bomb.object()) : bomb.object().SetActive(false);
    };
    RunSteps(2);
    EXPECT_EQ(blasts, 1);
    // After being switched off the bomb still exists, so the first ball hears of the contact in
    // progress. Once the bomb is destroyed there is nothing left to report, and in both cases the
    // second contact is dropped.
    EXPECT_EQ(first.heard.size(), destroy ? 0u : 1u);
    EXPECT_TRUE(second.heard.empty());
  }
}

}  // namespace
}  // namespace engine
