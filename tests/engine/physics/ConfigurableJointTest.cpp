/*
 * Stress-tests jointed bodies with two ragdolls fighting in a closed arena, then checks single
 * joints against exact targets. A Fighter builds its bones in their rest pose and hinges each to
 * its parent, so the pose at construction defines the joints' zero angles. BrawlTest steers the
 * fight by overwriting the velocity of the hips before each step, leaving the joints to drag the
 * other bones along. Randomness comes from a seeded stream passed by reference, which makes a run
 * repeatable and lets successive brawls continue one sequence.
 */
#include "engine/core/Random.h"
#include "engine/physics/ConfigurableJoint.h"
#include "support/PhysicsTest.h"

namespace engine {
namespace {

/// A flat ragdoll, 3 tall, whose bones are nested like a skeleton's.
class Fighter {
public:
  Fighter(float x, int group) : origin(x, 0, 0), group(group) {
    chest = Bone({}, {0, 0.15f}, {0, 0.15f}, 0.38f, 2);
    // Only the chest is righted directly; the other bones follow through the springs of their
    // hinges.
    chest->upright = {200, 20};
    // The bones overlap at rest: this one's centre is 0.8 above the chest's, while their radii add
    // up to 0.9. They rely on the shared group to keep from pushing each other apart.
    Hinge(Bone(chest, {0, 0.95f}, {0, 0.95f}, 0.52f, 1), chest, {0, 0.48f}, 35, 30);
    hips = Hinge(Bone(chest, {0, -0.32f}, {0, -0.32f}, 0.33f, 2), chest, {0, -0.1f}, 30, 80);
    for (const float side : {-1.f, 1.f}) {
      // The directions are unit vectors, since Limb multiplies them by the bone length: this pair
      // points 30 degrees above the horizontal, the next 25 degrees off straight down.
      Limb(chest, {side * 0.36f, 0.28f}, {side * 0.866f, 0.5f}, 0.19f, {85, 75}, {15, 9});
      Limb(hips, {side * 0.18f, -0.48f}, {side * 0.423f, -0.906f}, 0.21f, {55, 60}, {24, 12});
    }
  }

  void Charge(const Fighter& other, float speed) {
    // The hips of the two fighters must not coincide, or there would be no direction to normalize.
    hips->SetVelocity(Normalized(other.hips->Position() - hips->Position()) * speed);
  }

  Ref<RigidBody> chest;
  Ref<RigidBody> hips;
  std::vector<Ref<RigidBody>> bodies;
  std::vector<Ref<ConfigurableJoint>> joints;

private:
  // Makes a body at one end of the bone, with a capsule reaching to the other end, or a sphere if
  // both ends are the same. Points are given relative to the fighter's origin, not to the parent
  // bone. Bones are appended to bodies in building order, which Sample depends on for comparable
  // lists.
  Ref<RigidBody> Bone(Ref<RigidBody> parent, Vec2 from, Vec2 to, float radius, float mass) {
    auto& object = SceneObject::Create("Bone", parent ? &parent->transform() : nullptr);
    // The position is set in world space after parenting, so nesting does not shift the bone.
    object.transform().SetPosition(origin + Vec3(from, 0));
    Collider* solid = nullptr;
    if (from == to) {
      auto& sphere = object.Add<SphereCollider>();
      sphere.radius = radius;
      solid = &sphere;
    } else {
      auto& capsule = object.Add<CapsuleCollider>();
      capsule.radius = radius;
      capsule.Span({}, Vec3(to - from, 0));
      solid = &capsule;
    }
    solid->friction = 0;
    solid->restitution = 0.9f;
    auto& body = object.Add<RigidBody>();
    body.mass = mass;
    body.inertiaScale = 2;
    body.drag = 0.4f;
    body.angularDrag = 0.5f;
    body.constraints = BodyConstraints::Planar();
    body.group = group;
    body.interpolate = false;
    return bodies.emplace_back(body);
  }

  Ref<RigidBody> Hinge(Ref<RigidBody> body, Ref<RigidBody> parent, Vec2 pivot, float limit, float spring) {
    auto& joint = body->object().Add<ConfigurableJoint>();
    joint.connectedBody = parent;
    // The pivot is turned into the bone's own space, which is right only while the bone is still
    // in its rest pose.
    joint.anchor = body->transform().InverseTransformPoint(origin + Vec3(pivot, 0));
    joint.MakePlanarHinge(limit, spring, spring / 10);
    joints.emplace_back(joint);
    return body;
  }

  // Chains two bones of length 0.48, the second hinged to the end of the first. An arm that starts
  // at (0.36, 0.28) has its middle joint at about (0.776, 0.52). The components of limits and
  // springs belong to the inner and outer bone in turn.
  void Limb(Ref<RigidBody> parent, Vec2 pivot, Vec2 direction, float radius, Vec2 limits, Vec2 springs) {
    for (int i = 0; i < 2; ++i) {
      const Vec2 end = pivot + direction * 0.48f;
      // Both uses of parent see the previous bone, because the assignment comes after the calls
      // are done.
      parent = Hinge(Bone(parent, pivot, end, radius, 0.5f), parent, pivot, limits[i], springs[i]);
      pivot = end;
    }
  }

  Vec3 origin;
  int group;
};

class BrawlTest : public PhysicsTest {
protected:
  void Begin() {
    World().gravity = {0, -1, 0};
    Arena(9, 2, 0.9f);
    // Different groups let the fighters hit each other while each one's own bones pass through one
    // another.
    fighters = {Fighter(-3, 1), Fighter(3, 2)};
  }

  /// They charge each other and dash off in turns, so that they meet both each other and the walls.
  void Brawl(RandomStream& random, int steps, const Callback& afterStep = {}) {
    Vec3 dash;
    for (int step = 0; step < steps; ++step) {
      // The choice is made on the first step of a call and again after each 60. A zero dash stands
      // for charging the other fighter.
      if (step % 60 == 0) {
        dash = random.Value() < 0.5f ? Vec3(Normalized(random.InsideUnitCircle()) * 12.f, 0) : Vec3(0);
      }
      dash == Vec3(0) ? fighters[0].Charge(fighters[1], 12) : fighters[0].hips->SetVelocity(dash);
      fighters[1].Charge(fighters[0], 6);
      RunSteps();
      CallIfSet(afterStep);
    }
  }

  std::vector<Vec3> Sample(Vec3 (RigidBody::*read)() const) const {
    std::vector<Vec3> values;
    for (const Fighter& fighter : fighters) {
      for (const auto& body : fighter.bodies) {
        values.push_back((*body.*read)());
      }
    }
    return values;
  }

  // Counts linear motion only; spin is left out.
  float KineticEnergy() const {
    float energy = 0;
    for (const Fighter& fighter : fighters) {
      for (const auto& body : fighter.bodies) {
        energy += body->mass * SquaredLength(body->Velocity()) / 2;
      }
    }
    return energy;
  }

  static void SetTimeScale(float scale) {
    Time::SetScale(scale);
    // The step shrinks with the time scale, to 0.001 at a scale of 0.05, so slow motion is
    // simulated in finer steps rather than in fewer.
    Time::SetStep(0.02f * scale);
  }

  std::vector<Fighter> fighters;
};

TEST_F(BrawlTest, JointsHoldNobodyEscapesAndTheFightersRightThemselves) {
  Begin();
  RandomStream random(1);
  float widest = 0;
  Brawl(random, 3000, [&] {
    for (const Fighter& fighter : fighters) {
      for (const auto& joint : fighter.joints) {
        widest = std::max(widest, joint->Separation());
      }
    }
    for (const Vec3& position : Sample(&RigidBody::Position)) {
      // A failed assertion leaves just this callback, so the brawl itself runs on. The bound
      // allows bone centres 0.3 beyond the arena's 9, and z must be exactly 0 because of the
      // planar constraints.
      ASSERT_TRUE(std::abs(position.x) < 9.3f && std::abs(position.y) < 9.3f && position.z == 0);
    }
  });
  EXPECT_LT(widest, 0.15f);

  // Nobody steers during these six seconds, so the springs alone have to bring the bones back to
  // the unturned pose they were built in.
  World().gravity = {};
  RunSteps(300);
  for (const auto& body : fighters[0].bodies) {
    EXPECT_NEAR(DeltaAngle(0, body->transform().EulerAngles().z), 0, 10);
  }
}

TEST_F(BrawlTest, SlowMotionBeginsAndEndsWithoutAJolt) {
  Begin();
  RandomStream random(2);
  for (int round = 0; round < 30; ++round) {
    Brawl(random, 45);
    for (const float scale : {0.05f, 1.f}) {
      const float before = KineticEnergy();
      SetTimeScale(scale);
      RunSteps();
      // The single step right after the change of scale is what could jolt. The added 10 keeps the
      // bound meaningful when the fighters were almost at rest.
      EXPECT_LT(KineticEnergy(), before * 1.2f + 10) << "round " << round << ", scale " << scale;
      // Runs 35 slow steps before going back to full speed; after the return to 1 it adds none, so
      // the next round starts at normal scale.
      RunSteps(scale < 1 ? 35 : 0);
    }
  }
}

TEST_F(BrawlTest, TwinRunsAgreeBitForBitWhereverTheirMemoryLies) {
  std::vector<std::vector<Vec3>> runs[2];
  std::vector<std::unique_ptr<char[]>> clutter;
  for (auto& run : runs) {
    Restart();
    Begin();
    RandomStream random(3);
    Brawl(random, 600, [&] { run.push_back(Sample(&RigidBody::Position)); });
    for (int i = 0; i < 999; ++i) {
      // The blocks, of 16 to 915 bytes, are kept alive through the second run, so that its objects
      // get other addresses. Results that depended on the order of pointers would then differ.
      clutter.push_back(std::make_unique<char[]>(16 + i * 37 % 900));
    }
  }
  EXPECT_TRUE(runs[0] == runs[1]);
}

using JointTest = PhysicsTest;

TEST_F(JointTest, DrivesReachTheirTargetAtAnyStrengthWithinTheLimits) {
  struct Case {
    JointDrive drive;
    Vec3 target;
    Vec3 expected;
  };
  // A target beyond a limit stops at the limit: 60 about x ends at 20, and -60 about z at -45. The
  // y axis has no limit here. In the last case the drive's third value is 0, so it cannot turn the
  // body at all.
  const Case cases[] = {
      {{30, 3}, {-60, 0, 0}, {-60, 0, 0}},     {{30, 3}, {60, 0, 0}, {20, 0, 0}},
      {{30, 3}, {0, 40, 0}, {0, 40, 0}},       {{30, 3}, {0, 0, -60}, {0, 0, -45}},
      {{1e5f, 0}, {-140, 0, 0}, {-140, 0, 0}}, {{300, 100}, {0, 0, 30}, {0, 0, 30}},
      {{300, 10, 0}, {-60, 0, 0}, {0, 0, 0}},
  };
  World().gravity = {};
  for (const auto& [drive, target, expected] : cases) {
    auto& body = Ball({1, 2, 3});
    auto& joint = body.object().Add<ConfigurableJoint>();
    joint.xMotion = joint.yMotion = joint.zMotion = JointMotion::Locked;
    joint.angularXMotion = joint.angularZMotion = JointMotion::Limited;
    joint.anchor = {0, 0.3f, 0};
    joint.lowAngularXLimit.limit = -170;
    joint.highAngularXLimit.limit = 20;
    joint.angularZLimit.limit = 45;
    joint.angularXDrive = joint.angularYZDrive = drive;
    // The scaled quaternion is no longer of unit length, yet must still be understood as the same
    // rotation.
    joint.targetRotation = Euler(target) * 1.3f;
    RunSteps(150);
    // A quaternion and its negative are the same rotation, hence the absolute value. The threshold
    // allows an error of about 2.3 degrees.
    EXPECT_GT(std::abs(glm::dot(body.transform().Rotation(), Euler(expected))), 0.9998f)
        << drive.positionSpring << " to " << target.x << ", " << target.y << ", " << target.z;
    // No connected body is set, so the anchor is held at its starting place in the world, 0.3
    // above the ball's centre.
    EXPECT_VEC_NEAR(body.transform().TransformPoint(joint.anchor), Vec3(1, 2.3f, 3), 0.01f);
    DestroyNow(body.object());
  }
}

TEST_F(JointTest, HoldsOnlyWhileItsConnectedBodyIsThereAndIsSnappedBackWhenTorn) {
  auto& hook = Ball({0, 0, 0});
  hook.isKinematic = true;
  auto& weight = Ball({0, -0.6f, 0});
  auto& joint = weight.object().Add<ConfigurableJoint>();
  joint.connectedBody = hook;
  joint.xMotion = joint.yMotion = joint.zMotion = JointMotion::Locked;
  joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = JointMotion::Locked;
  joint.projectionMode = JointProjection::PositionAndRotation;
  RunSteps(10);
  hook.object().SetActive(false);
  RunSteps(50);
  // With the hook off, the weight falls freely for a second, about 4.9 units.
  EXPECT_GT(joint.Separation(), 4);

  hook.object().SetActive(true);
  // A single step must close that whole gap, which is the work of the projection mode.
  RunSteps();
  EXPECT_VEC_NEAR(weight.Position(), Vec3(0, -0.6f, 0), 0.1f);

  DestroyNow(hook.object());
  RunSteps(50);
  EXPECT_LT(weight.Position().y, -4);
}

}  // namespace
}  // namespace engine
