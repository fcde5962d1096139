/*
 * Builds a humanoid out of boxes and joints and tests the ragdoll that RagdollCreator sets up from
 * it. One test lets the figure stand and walk under real physics; others freeze it in a pose, so
 * that just the character's own step logic changes its flags and joint targets. The last ones
 * check generation on an incomplete figure and the delayed push of Gravity. A figure's parts must
 * exist before GenerateRagdoll, which finds and configures their joints.
 */
#include "engine/core/Template.h"
#include "engine/input/Keys.h"
#include "framework/ragdoll/Gravity.h"
#include "framework/ragdoll/RagdollCharacter.h"
#include "framework/ragdoll/RagdollCreator.h"
#include "support/PhysicsTest.h"

namespace {

/// A box with its joint at `pivot`.
Ref<RigidBody> Part(SceneObject& root, Vec3 centre, Vec3 size, float mass, Vec3 pivot,
                    Ref<RigidBody> above = {}) {
  auto& object = SceneObject::Create("Part", root.transform());
  object.transform().SetPosition(centre);
  auto& box = object.Add<BoxCollider>();
  box.size = size;
  box.friction = 1;
  auto& joint = object.Add<ConfigurableJoint>();
  // Offsets from the centres serve as local anchors because no part is rotated yet. For a shin,
  // 0.53 - 0.33 = 0.2 is its top end.
  joint.anchor = pivot - centre;
  joint.axes = Euler(0, 180, 0);
  // In the space of the part above: the knee is 0.53 - 0.75 = -0.2, the thigh's lower end. Parts
  // given none keep zero.
  joint.connectedAnchor = above ? pivot - above->Position() : Vec3(0);
  auto& body = object.Add<RigidBody>();
  body.mass = mass;
  body.inertiaScale = 6;
  body.interpolate = false;
  return body;
}

/// About 1.8 tall, standing on y = 0 and facing +z.
void BuildFigure(SceneObject& root) {
  auto& figure = root.Add<RagdollCharacter>();
  root.Add<RagdollCreator>();
  figure.pelvis = Part(root, {0, 1.05f, 0}, {0.4f, 0.2f, 0.2f}, 3, {0, 1.05f, 0});
  // Both names share the one torso body.
  figure.rb = figure.body = Part(root, {0, 1.45f, 0}, {0.4f, 0.55f, 0.2f}, 3, {0, 1.15f, 0});
  const auto arm = [&](float x, Ref<RigidBody>& upper, Ref<RigidBody>& lower) {
    upper = Part(root, {x, 1.5f, 0}, {0.1f, 0.3f, 0.1f}, 1, {x, 1.65f, 0});
    lower = Part(root, {x, 1.2f, 0}, {0.1f, 0.3f, 0.1f}, 1, {x, 1.35f, 0});
  };
  arm(0.3f, figure.arm_r, figure.arm_r_2);
  arm(-0.3f, figure.arm_l, figure.arm_l_2);
  // One foot a little ahead, since the first stride goes to the one that trails.
  const auto leg = [&](float x, Ref<RigidBody>& thigh, Ref<RigidBody>& shin, Ref<RigidBody>& foot) {
    // Gives 0.042 for the right leg and -0.042 for the left.
    const float z = x * 0.3f;
    thigh = Part(root, {x, 0.75f, z}, {0.14f, 0.4f, 0.14f}, 1.5f, {x, 0.95f, z}, figure.pelvis);
    shin = Part(root, {x, 0.33f, z}, {0.12f, 0.4f, 0.12f}, 1.5f, {x, 0.53f, z}, thigh);
    foot = Part(root, {x, 0.05f, z + 0.03f}, {0.16f, 0.1f, 0.4f}, 1.5f, {x, 0.1f, z});
  };
  leg(0.14f, figure.leg_r_1, figure.leg_r_2, figure.leg_foot_r);
  leg(-0.14f, figure.leg_l_1, figure.leg_l_2, figure.leg_foot_l);
  figure.tfCom = SceneObject::Create("Centre", root.transform()).transform();
  figure.tfCam = SceneObject::Create("Camera", root.transform()).transform();
  figure.tfCamTarget = SceneObject::Create("Camera target", root.transform()).transform();
}

class RagdollTest : public PhysicsTest {
protected:
  RagdollTest() {
    config.isTesting = true;
    Restart();
  }

  static RagdollCharacter& Generate(const std::function<void(RagdollCharacter&)>& change = {}) {
    const auto build = [&](SceneObject& root) {
      BuildFigure(root);
      // Runs between building and generating, so a change to the parts is in place when the joints
      // are set up.
      CallIfSet(change, *root.Get<RagdollCharacter>());
      root.Get<RagdollCreator>()->GenerateRagdoll();
    };
    return *Instantiate({"Figure", build}).Get<RagdollCharacter>();
  }

  /// Held in the air, with the rest of the body `lead` ahead of the right foot and a little less ahead of the
  /// left.
  static RagdollCharacter& Posed(float lead) {
    RagdollCharacter& figure = Generate();
    for (const auto& body : figure.object().GetAllInChildren<RigidBody>()) {
      // Physics can't move the parts now, so the pose holds however many steps are run.
      body->isKinematic = true;
    }
    // The right foot trails the left by 0.02, which makes the right leg the first to stride.
    figure.leg_foot_r->transform().SetPosition({0.14f, 0, -lead - 0.01f});
    figure.leg_foot_l->transform().SetPosition({-0.14f, 0, -lead + 0.01f});
    return figure;
  }
};

TEST_F(RagdollTest, StandsHoldsTogetherAndStepsWhenPushed) {
  // The sign lets one comparison check both directions: walking back gives a negative distance,
  // times -1.
  for (const auto& [key, way] : {std::pair{"W", 1.f}, {"S", -1.f}}) {
    Restart();
    Block({0, -1, 0}, {100, 2, 100}).friction = 1;
    RagdollCharacter& figure = Generate();
    const auto joints = figure.object().GetAllInChildren<ConfigurableJoint>();
    int strides = 0;
    const auto run = [&](int steps) {
      for (int step = 0; step < steps; ++step) {
        const bool wasRight = figure.StepR;
        RunSteps();
        // Counts changes of StepR, so a right stride that starts and ends adds two.
        strides += figure.StepR != wasRight;
        for (const auto& joint : joints) {
          // A failure here returns from the lambda only, and the test goes on after run. The
          // pelvis joint is exempt from the limit.
          ASSERT_TRUE(joint == figure.pelvis_Joint || joint->Separation() < 0.03f);
        }
      }
    };
    // Lets the figure settle first; strides made meanwhile are discarded by the reset below.
    run(150);
    ASSERT_GT(figure.body->Position().y, 1.2f);

    const float start = figure.COM.z;
    strides = 0;
    Keys::Press(key);
    // The key is a brief push. The distance is judged after 200 more steps, so the figure must
    // also recover from it.
    run(10);
    Keys::Release(key);
    run(200);
    EXPECT_GE(strides, 2) << key;
    EXPECT_GT((figure.COM.z - start) * way, 0.3f) << key;
    EXPECT_GT(figure.body->Position().y, 0.9f) << key;
  }
}

TEST_F(RagdollTest, TheTrailingLegStridesForElevenStepsAndHandsOver) {
  for (const auto& [lead, height] : {std::pair{0.2f, 1.f}, {0.8f, 5.f}}) {
    RagdollCharacter& figure = Posed(lead);
    RunSteps(11);
    EXPECT_TRUE(figure.WalkForward && figure.StepR && !figure.StepL);
    EXPECT_EQ(figure.Falling, height > 1);
    EXPECT_EQ(figure.pelvis_Joint->angularXDrive.positionSpring, figure.Falling ? 0 : 300);
    // Eleven steps hold ten increments: 0.18 + 10 * 0.07 = 0.88 for the small lead, and 0.18 + 3.5
    // = 3.68 for the large one, where the leg lifts five times as fast.
    EXPECT_NEAR(figure.leg_r_1_Joint->targetRotation.x, 0.18f + 10 * 0.07f * height, 1e-4f);
    RunSteps();
    EXPECT_TRUE(figure.StepL && !figure.StepR);
    // Keeps the first figure from sharing the world with the next.
    DestroyNow(figure.object());
  }
}

TEST_F(RagdollTest, LyingOnItsFaceItReachesOutWithBothArms) {
  RagdollCharacter& figure = Posed(0.1f);
  // Lowers the torso from 1.45 to 1.1 and puts it well ahead of both feet.
  figure.body->transform().SetPosition({0, 1.1f, 0.4f});
  RunSteps(40);
  EXPECT_TRUE(figure.Fall);
  EXPECT_EQ(figure.arm_l_Joint->angularXDrive.positionSpring, 320);
  EXPECT_NEAR(figure.arm_r_Joint->targetRotation.x, 1.75f, 1e-3f);
}

TEST_F(RagdollTest, GeneratingNamesMissingJointsAndLeavesWhatPresetsDoNotOwn) {
  auto& root = At({0, 0, 0});
  root.SetActive(false);
  BuildFigure(root);
  auto& figure = *root.Get<RagdollCharacter>();
  DestroyNow(figure.leg_r_1->object().Get<ConfigurableJoint>());
  DestroyNow(figure.arm_l_2->object().Get<ConfigurableJoint>());
  auto& knee = *figure.leg_l_2->object().Get<ConfigurableJoint>();
  // Set beforehand to values that generation has to leave alone, while it overwrites the limit
  // itself and the connected body.
  knee.lowAngularXLimit.bounciness = 0.3f;
  knee.angularXDrive.maximumForce = 77;

  root.Get<RagdollCreator>()->GenerateRagdoll();
  // Two joints are missing but one message is expected: the thigh's is named, the forearm's is
  // not, and generation still reports success.
  EXPECT_EQ(Logged("Cant find"), 1);
  EXPECT_EQ(Logged("Cant find leg_r_1_Joint"), 1);
  EXPECT_EQ(Logged("Generate Ragdoll Success"), 1);
  EXPECT_EQ(knee.connectedBody, figure.leg_l_1);
  EXPECT_EQ(knee.lowAngularXLimit.limit, -170);
  EXPECT_EQ(knee.lowAngularXLimit.bounciness, 0.3f);
  EXPECT_EQ(knee.angularXDrive.maximumForce, 77);
}

TEST_F(RagdollTest, GravitySendsABodyOffAFrameLaterUnlessItIsGone) {
  // Without this, falling would add to the velocities compared below.
  World().gravity = {};
  auto& gravity = At({50, 0, 0}).Add<SphereCollider>().object().Add<Gravity>();
  auto& ball = Ball({3, 0, 0});
  auto& doomed = Ball({9, 0, 0}).object();
  gravity.AddGravity(*ball.object().Get<Collider>(), {3, 8, 0}, 2);
  gravity.AddGravity(*doomed.Get<Collider>(), {}, 5);
  gravity.AddGravity(Block({20, 0, 0}, Vec3(1)), {}, 5);
  DestroyNow(doomed);
  EXPECT_EQ(ball.Velocity(), Vec3(0));
  RunFrames();
  // The point lies 8 straight above the ball; that direction at length 2 gives (0, 2, 0).
  EXPECT_EQ(ball.Velocity(), Vec3(0, 2, 0));
  // Still the ball's value, so neither the destroyed body nor the plain block, both added later,
  // has replaced it.
  EXPECT_EQ(gravity.tempVelocity, Vec3(0, 2, 0));
}

}  // namespace
