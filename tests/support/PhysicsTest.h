#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

/// An engine with short ways to lay out solids and to count in physics steps.
class PhysicsTest : public EngineTest {
protected:
  static engine::Physics& World() { return engine::Use<engine::Physics>(); }

  static engine::SceneObject& At(engine::Vec3 position, engine::Ref<engine::Transform> parent = {}) {
    auto& object = engine::SceneObject::Create("Thing", parent);
    object.transform().SetPosition(position);
    return object;
  }

  static engine::BoxCollider& Block(engine::Vec3 position, engine::Vec3 size) {
    auto& box = At(position).Add<engine::BoxCollider>();
    box.size = size;
    return box;
  }

  /// Of radius 0.5 and mass 1. Its transform always shows the last step.
  static engine::RigidBody& Ball(engine::Vec3 position) {
    auto& object = At(position);
    object.Add<engine::SphereCollider>();
    auto& body = object.Add<engine::RigidBody>();
    body.interpolate = false;
    return body;
  }

  /// Walls of that thickness around x and y within `half`.
  static void Arena(float half, float thickness, float restitution = 0) {
    const float length = 2 * (half + thickness);
    for (const float side : {-half - thickness / 2, half + thickness / 2}) {
      Block({side, 0, 0}, {thickness, length, 4}).restitution = restitution;
      Block({0, side, 0}, {length, thickness, 4}).restitution = restitution;
    }
  }

  /// Frames of exactly one step each, for as long as the step is 0.02 times the time scale.
  void RunSteps(int count = 1) {
    for (int i = 0; i < count; ++i) {
      runningEngine->RunFrame(0.02000001f, false);
    }
  }
};

#define EXPECT_VEC_NEAR(actual, expected, tolerance)          \
  EXPECT_LT(glm::distance((actual), (expected)), (tolerance)) \
      << (actual).x << ", " << (actual).y << ", " << (actual).z
