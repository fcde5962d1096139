/*
 * Checks the order of Euler rotations and that world poses hold when parents change, with
 * distances in place of exact equality because of rounding.
 */
#include "support/EngineTest.h"

namespace {

using namespace engine;
using TransformTest = EngineTest;

TEST_F(TransformTest, EulerAnglesApplyZThenXThenYAndReadBack) {
  // Z turns right to up, X turns up to forward, and Y turns forward back to right; another order
  // would end elsewhere.
  EXPECT_LT(glm::distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
  EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
  for (const Vec3& angles : {Vec3(10, 200, 300), Vec3(350, 0, 45), Vec3(90, 30, 0), Vec3(0)}) {
    EXPECT_LT(glm::distance(ToEuler(Euler(angles)), angles), 0.05f);
  }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnderAMirrorAndStaysFiniteUnderAFlatScale) {
  Transform& parent = SceneObject::Create("parent").transform();
  Transform& child = SceneObject::Create("child").transform();
  parent.SetPosition({5, 0, 0});
  parent.SetEulerAngles({0, 0, 90});
  parent.SetLocalScale({-2, 2, 2});
  child.SetPosition({1, 2, 3});
  child.SetParent(parent);
  EXPECT_LT(glm::distance(child.Position(), Vec3(1, 2, 3)), 1e-5f);
  parent.SetPosition({6, 0, 0});
  EXPECT_LT(glm::distance(child.Position(), Vec3(2, 2, 3)), 1e-5f);

  // A flat scale has no inverse, so the child's z of 3 cannot be reached and collapses to the
  // parent's plane at 0.
  parent.SetLocalScale({1, 1, 0});
  child.SetPosition({1, 2, 3});
  EXPECT_LT(glm::distance(child.Position(), Vec3(1, 2, 0)), 1e-5f);
  // The child already hangs under this parent, so the change would close a loop.
  EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

}  // namespace
