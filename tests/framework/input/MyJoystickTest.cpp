/*
 * Drives a joystick through one press, drag and lift, recording its callbacks in order along with
 * the last direction reported.
 */
#include "engine/render/Camera.h"
#include "framework/input/MyJoystick.h"
#include "support/InterfaceTest.h"

using MyJoystickTest = InterfaceTest;

TEST_F(MyJoystickTest, ItIsPlacedInsideItsBoxAndReportsUntilTheFingerIsLifted) {
  Make<Camera>().isMain = true;
  const Builder area = canvas.Panel("Stick", kClear);
  const Builder background = area.Image("Background", kWhite).Size(400, 200).At(anchor::kBottomLeft);
  const Builder thumb = background.Image("Thumb", kWhite).Size(50);
  auto& stick = area.Add<MyJoystick>();
  std::string events;
  Vec2 value;
  stick.onMoveStart.Add([&] { events += "start "; });
  stick.onMoveEnd.Add([&] { events += "end"; });
  stick.onMove.Add([&](Vec2 pos) {
    events += "move ";
    value = pos;
  });
  RunFrames();

  Down({100, 400});
  EXPECT_TRUE(Near(background.rect().AnchoredPosition(), {200, 300}));
  Move({400, 550});
  // One pixel is two canvas units, so the stick's centre is at pixel (100, 150). The finger is
  // (300, 400) away, 500 long, which normalises to (0.6, 0.8).
  EXPECT_TRUE(Near(value, {0.6f, 0.8f}));
  // A quarter of the background's size on each axis: 0.6 * 100 and 0.8 * 50.
  EXPECT_TRUE(Near(thumb.rect().AnchoredPosition(), {60, 40}));
  Up();
  EXPECT_EQ(events, "start move move end");
  EXPECT_EQ(thumb.transform().LocalPosition(), Vec3(0));
}
