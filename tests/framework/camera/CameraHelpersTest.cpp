/*
 * Steps simulated time and touches, then checks where the shake, follower and orbit helpers leave
 * their transforms.
 */
#include "engine/camera/CameraDirector.h"
#include "engine/core/Template.h"
#include "engine/input/Touch.h"
#include "framework/camera/CameraActor.h"
#include "framework/camera/CameraFollower.h"
#include "framework/camera/CameraOrbit.h"
#include "framework/camera/CameraShake.h"
#include "support/PhysicsTest.h"

namespace {

using CameraHelpersTest = PhysicsTest;

TEST_F(CameraHelpersTest, TheLastShakeWinsLastsInGameTimeAndLeavesNoTrace) {
  auto& eye = Make<Camera>().object().Add<CameraDirector>().transform();
  auto& shake = Make<CameraShake>();
  shake.virtualCamera = Make<VirtualCamera>();
  // At this scale 0.1 seconds of game time last 2 real ones: at 1.9 the shake still runs, at 2.1
  // it is over.
  Time::SetScale(0.05f);
  shake.ShakeCamera(10, 5);
  shake.ShakeCamera(1, 0.1f);
  RunSeconds(1.9f);
  EXPECT_EQ(shake.virtualCamera->noise.amplitudeGain, 1);
  EXPECT_NE(eye.Position(), Vec3(0));
  RunSeconds(0.2f);
  EXPECT_EQ(eye.Position(), Vec3(0));
}

TEST_F(CameraHelpersTest, EachFollowerTakesItsOwnAxesWhileEnabled) {
  auto& whole = Make<CameraFollower>();
  auto& alongX = Make<CameraFollower_X>();
  auto& alongZ = Make<CameraFollower_Z>();
  CameraHelper::OnFollow()({50, 2, 3});
  RunFrames(3);
  // Disabled after the first target, so it stays there and misses the second.
  whole.SetEnabled(false);
  CameraHelper::OnFollow()({5, 6, 7});
  RunSeconds(0.6f);
  EXPECT_EQ(whole.transform().Position(), Vec3(50, 2, 3));
  EXPECT_EQ(alongX.transform().Position(), Vec3(4, 0, 0));
  EXPECT_EQ(alongZ.transform().Position(), Vec3(0, 0, 7));
}

TEST_F(CameraHelpersTest, ADragOrbitsAndKeepsTheTilt) {
  auto& orbit = Make<CameraOrbit>().transform();
  orbit.SetEulerAngles({20, 10, 0});
  Use<Touch>().Press(0, {100, 100});
  RunFrames(2);
  Use<Touch>().Move(0, {370, 300});
  RunFrames(2);
  // The 270 pixels along x turn 10 into 70 degrees, and the 200 along y change nothing. q and -q
  // are the same rotation, hence the absolute value.
  EXPECT_GT(std::abs(glm::dot(orbit.Rotation(), Euler(20, 70, 0))), 0.99999f);
}

}  // namespace
