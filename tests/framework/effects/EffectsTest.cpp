/*
 * Runs effects for some frames and compares their transforms with what the motion should give,
 * frame by frame or at chosen times. The last test puts a browser service in place that records
 * addresses, so that a tap on a link can be checked without opening anything.
 */
#include <gmock/gmock.h>

#include "content/theme/Theme.h"
#include "engine/render/Camera.h"
#include "framework/effects/Billboards.h"
#include "framework/effects/LinkOpener.h"
#include "framework/effects/Orbits.h"
#include "framework/effects/ScaleFx.h"
#include "framework/effects/Spinners.h"
#include "platform/Browser.h"
#include "support/InterfaceTest.h"

namespace {

using EffectsTest = InterfaceTest;

TEST_F(EffectsTest, ASpinnerTurnsSmoothlyThroughAWholeTurnAndKeepsItsOtherAngles) {
  auto& spinner = Make<RotateEffect>();
  spinner.transform().SetLocalEulerAngles({0, 30, 0});
  spinner.x = true;
  spinner.xSpeed = 130;
  for (int frame = 0; frame < 200; ++frame) {
    RunFrames();
    ASSERT_LT(spinner.xValue, 360);
    // The sign of the dot product is dropped, since q and -q are one rotation and the wrap at 360
    // may swap them.
    ASSERT_GT(std::abs(glm::dot(spinner.transform().LocalRotation(), Euler(spinner.xValue, 30, 0))), 0.9999f)
        << frame;
  }
}

TEST_F(EffectsTest, AnOrbitNeverJumps) {
  auto& orbit = Make<EclipseMovement>();
  orbit.rotationCenter = scene;
  orbit.angularSpeed = 12;
  // The first step onto the orbit is not measured.
  RunFrames();
  for (int frame = 0; frame < 2000; ++frame) {
    const Vec3 before = orbit.transform().Position();
    RunFrames();
    ASSERT_LT(glm::distance(before, orbit.transform().Position()), 0.41f);
  }
}

TEST_F(EffectsTest, APulseIgnoresTheTimeScaleAndReactivationAddsNoSecondOne) {
  Time::SetScale(0);
  auto& pulse = Make<ScaleFx>();
  pulse.loop = true;
  pulse.endScaleValue = 2;
  RunSeconds(0.5f);
  pulse.object().SetActive(false);
  // The pulse starts anew from 1, so it reaches 2 after one second and is back after two. An older
  // loop still running would be half a second out of step.
  pulse.object().SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(pulse.transform().LocalScale().x, 2);
  RunSeconds(1);
  EXPECT_EQ(pulse.transform().LocalScale().x, 1);
}

TEST_F(EffectsTest, BothBillboardsShowTheirRightAndUpAsTheCameraDoesEveryEleventhFrame) {
  auto& camera = Make<Camera>();
  camera.isMain = true;
  const Transform* const boards[] = {&Make<LookAtCamera3D>().transform(),
                                     &Make<LookAtCamera3DPlus>().transform()};
  RunFrames();
  camera.transform().SetEulerAngles({20, 70, 10});
  // One frame short of the eleven, so the board has not turned yet.
  RunFrames(10);
  EXPECT_EQ(boards[1]->Rotation(), Quat());
  RunFrames();
  for (const Transform* board : boards) {
    // The camera and boards stand at one place, so equal images of (1, 2, 0) mean equal right and
    // up.
    EXPECT_LT(glm::distance(board->TransformPoint({1, 2, 0}), camera.transform().TransformPoint({1, 2, 0})),
              1e-4f);
  }
}

TEST_F(EffectsTest, OnlyAClickOnALinkOpensIt) {
  struct Visits : platform::Browser {
    // Stores the address and reports success, since the stored string is not empty.
    bool Open(const std::string& address) override { return !addresses.emplace_back(address).empty(); }
    std::vector<std::string> addresses;
  };
  const Visits& visits = Provide<platform::Browser, Visits>();
  content::theme::UseFonts();
  const Builder label = canvas
                            .Text("Terms", content::theme::kBody,
                                  R"(See <link="https://example.org/terms">the terms</link> now)")
                            .Size(1000, 200)
                            .With<LinkOpener>();
  RunFrames();
  // Still inside the label, but to the right of the link.
  Tap(Middle(label) + Vec2(200, 0));
  Tap(Middle(label));
  EXPECT_THAT(visits.addresses, testing::ElementsAre("https://example.org/terms"));
}

}  // namespace
