/*
 * Sets up virtual cameras, target groups and a 2D follower, runs frames, and checks where the real
 * camera ends up and what it sees. The director picks a live virtual camera and moves the real one
 * to it, so most checks read the eye position or project world points to the screen. Framing has
 * several demands that can conflict, and the tests settle which one yields: bounds give way to
 * keeping a member visible, and lag does too.
 */
#include <cmath>

#include "engine/camera/CameraDirector.h"
#include "engine/camera/Follower2D.h"
#include "engine/render/Camera.h"
#include "support/PhysicsTest.h"

namespace engine {
namespace {

class CameraRigTest : public PhysicsTest {
protected:
  CameraRigTest() : camera(Make<Camera>()), director(camera.object().Add<CameraDirector>()) {}

  Vec3 Eye() const { return camera.transform().Position(); }

  bool Sees(Vec3 point) const { return camera.PixelRect().Contains(Vec2(camera.WorldToScreenPoint(point))); }

  // Must stay declared before director, whose initialiser reads it, because members are built in
  // order of declaration.
  Camera& camera;
  CameraDirector& director;
};

TEST_F(CameraRigTest, GlidesToTheNewestOfTheHighestPriorityInRealTime) {
  auto& wide = At({0, 0, -20}).Add<VirtualCamera>();
  // Newer than the wide view but of lower priority, so it must lose.
  At({99, 0, 0}).Add<VirtualCamera>().priority = -1;
  RunFrames();
  EXPECT_EQ(Eye(), Vec3(0, 0, -20));

  // At this scale 0.3 real seconds are 0.015 scaled ones, so a blend on the scaled clock would
  // hardly have begun when x is expected halfway from 0 to 4.
  Time::SetScale(0.05f);
  auto& subject = At({4, 2, 0}).transform();
  auto& closeUp = Make<VirtualCamera>();
  closeUp.follow = subject;
  closeUp.transform().LookAt({0, -3, 5});
  closeUp.followOffset = {0, 3, -5};
  RunSeconds(0.3f);
  EXPECT_TRUE(director.IsBlending());
  EXPECT_NEAR(Eye().x, 2, 0.3f);
  RunSeconds(0.4f);
  // The subject at (4, 2, 0) plus the offset (0, 3, -5).
  EXPECT_EQ(Eye(), Vec3(4, 5, -5));
  EXPECT_VEC_NEAR(camera.transform().Forward(), Normalized(Vec3(0, -3, 5)), 1e-4f);

  DestroyNow(closeUp.object());
  RunFrames();
  EXPECT_EQ(director.Live().Get(), &wide);
  // The view that was live is gone, yet the blend back must start from where the camera stood and
  // not jump.
  EXPECT_VEC_NEAR(Eye(), Vec3(4, 5, -5), 0.1f);
  RunSeconds(0.7f);
  EXPECT_EQ(Eye(), Vec3(0, 0, -20));
}

TEST_F(CameraRigTest, KeepsWithinItsBoundsUnlessThatWouldHideAMember) {
  auto& hero = At({9, 0, 0}).transform();
  auto& group = Make<TargetGroup>();
  group.members = {{hero}};
  // The bounds span x from -10 to 10 and y from -1 to 5, so the right edge of the view stops at 10
  // and the eye sits at the middle height, 2.
  Make<VirtualCamera>().framing = {.group = group, .margin = 0.5f, .bounds = Rect{-10, -1, 20, 6}};
  RunFrames();
  EXPECT_TRUE(Sees({9.9f, 0, 0}));
  EXPECT_FALSE(Sees({10.1f, 0, 0}));
  EXPECT_FLOAT_EQ(Eye().y, 2);

  // Beyond the right bound of 10, so here the bounds have to yield.
  hero.SetPosition({14, 0, 0});
  RunFrames();
  EXPECT_TRUE(Sees(hero.Position()));
}

TEST_F(CameraRigTest, KeepsMembersOutOfWhatTheInterfaceCovers) {
  auto& group = Make<TargetGroup>();
  group.members = {{At({0, 9, 0}).transform()}, {At({0, -9, 0}).transform()}};
  Make<VirtualCamera>().framing = {.group = group, .margin = 0, .coveredTop = 0.25f, .coveredBottom = 0.1f};
  RunFrames();
  // With the top quarter and bottom tenth covered, the 18 units between the members fill the
  // remaining 0.65 of the height, from 0.1 to 0.75.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 9, 0}).y / camera.PixelRect().Size().y, 0.75f, 1e-3f);
  EXPECT_NEAR(camera.WorldToScreenPoint({0, -9, 0}).y / camera.PixelRect().Size().y, 0.1f, 1e-3f);
}

TEST_F(CameraRigTest, SpansItsLeastViewAndStopsAtItsBounds) {
  auto& group = Make<TargetGroup>();
  group.members = {{At({1, 30, 0}).transform(), 1, 0.5f}};
  Make<VirtualCamera>().framing = {
      .group = group, .margin = 0, .minView = {12, 10}, .bounds = Rect{0, 0, 50, 60}};
  RunFrames();
  EXPECT_NEAR(2 * camera.HalfHeightAt(-Eye().z) * camera.Aspect(), 12, 1e-3f);
  // A view 12 wide reaches 6 to each side, so the eye cannot go left of x = 6 although the member
  // is at 1. In y the bounds are far enough away to leave it at 30.
  EXPECT_VEC_NEAR(Eye(), Vec3(6, 30, Eye().z), 1e-3f);
}

TEST_F(CameraRigTest, KeepsAWholeGroupInViewDespiteItsLagAndClosesInAsTheyMeet) {
  auto& hero = At({-1, 0, 0}).transform();
  auto& rival = At({1, 0, 0}).transform();
  auto& group = Make<TargetGroup>();
  // The member at x = 90 has a weight of 0 and must not widen the view, which the limit on close.z
  // checks.
  group.members = {{hero, 1, 1.5f}, {rival, 0.2f, 1.5f}, {At({90, 0, 0}).transform(), 0}};
  auto& view = Make<VirtualCamera>();
  view.transform().SetEulerAngles({8, 0, 0});
  view.framing.group = group;
  view.lag = 0.5f;
  RunFrames();
  const Vec3 close = Eye();
  EXPECT_GT(close.z, -13);

  for (int frame = 0; frame < 200; ++frame) {
    hero.SetPosition(Vec3(std::sin(frame * 0.07f), std::cos(frame * 0.05f), 0) * 8.f);
    rival.SetPosition(Vec3(-std::sin(frame * 0.03f), std::sin(frame * 0.1f), 0) * 8.f);
    RunFrames();
    for (const Vec3& edge : {kRight, -kRight, kUp, -kUp}) {
      // The points tested lie 1.3 from each centre, just inside the radius of 1.5 that the group
      // was given.
      ASSERT_TRUE(Sees(hero.Position() + edge * 1.3f) && Sees(rival.Position() + edge * 1.3f)) << frame;
    }
  }

  hero.SetPosition({-1, 0, 0});
  rival.SetPosition({1, 0, 0});
  RunSeconds(5);
  EXPECT_VEC_NEAR(Eye(), close, 0.05f);
}

TEST_F(CameraRigTest, TheFollowerWeighsItsTargetsAxisByAxisUntilItIsSwitchedOff) {
  auto& follower = At({0, 0, -9}).Add<Follower2D>();
  auto& far = At({10, 10, 0}).transform();
  follower.targets = {{At({0, 0, 0}).transform()}, {far, 0.25f, 1}};
  RunFrames();
  // In x the weights are 1 and 0.25, giving 2.5 / 1.25 = 2; in y they are 1 and 1, giving 10 / 2 =
  // 5. The depth of -9 is the follower's own.
  EXPECT_VEC_NEAR(follower.transform().Position(), Vec3(2, 5, -9), 1e-4f);

  follower.SetEnabled(false);
  // Destroyed while the follower is off, so on its return it has to pass over a dead target and
  // settle on the one at the origin.
  DestroyNow(far.object());
  RunSeconds(1);
  EXPECT_VEC_NEAR(follower.transform().Position(), Vec3(2, 5, -9), 1e-4f);
  follower.SetEnabled(true);
  RunSeconds(2);
  EXPECT_VEC_NEAR(follower.transform().Position(), Vec3(0, 0, -9), 1e-3f);
}

}  // namespace
}  // namespace engine
