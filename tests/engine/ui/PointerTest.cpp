/*
 * Drives the interface with simulated fingers, whose positions are screen pixels, while the
 * builders place things in canvas units of half a pixel. Button handlers count into clicks, which
 * the tests read after a finger lifts. The inspect functions are held against real taps and
 * against what is in view, so that a driver that relies on them finds what a player would.
 */
#include <gmock/gmock.h>

#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "support/InterfaceTest.h"

using namespace engine;

namespace {

class PointerTest : public InterfaceTest {
protected:
  const Builder holder = canvas.Group("Holder");
  const Builder button = holder.Button("Button", kWhite).Size(400, 200).OnClick<&Clicks::Count>(clicks);
  const Vec2 middle{270, 480};
};

TEST_F(PointerTest, AClickNeedsTheSameFingerDownAndUpOnTheButton) {
  Tap(middle);
  EXPECT_EQ(clicks.count, 1);

  Down(middle);
  Move({10, 10});
  Up();
  // A press that starts elsewhere does not become a click by ending on the button.
  Down({10, 10});
  Move(middle);
  Up();
  Down(middle);
  Use<Touch>().CancelAll();
  RunFrames();
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(button.Get<Image>().tint, kWhite);

  Down(middle, 0);
  Down(middle, 1);
  // Two fingers on one button together add one click.
  Up(1);
  Up(0);
  EXPECT_EQ(clicks.count, 2);
}

TEST_F(PointerTest, TheDriverListsAButtonExactlyWhenATapReachesIt) {
  const Builder cover = canvas.Panel("Cover", kClear);
  const auto reaches = [&] {
    const int before = clicks.count;
    const auto listed = inspect::Buttons();
    // With nothing listed, the middle is tapped all the same, to show that no click gets through.
    Tap(listed.empty() ? middle : listed.front().point);
    EXPECT_EQ(listed.size(), clicks.count - before);
    return !listed.empty();
  };
  EXPECT_FALSE(reaches());

  // The cover is a later sibling and hides the button, until the holder gets a canvas of its own
  // in a higher layer.
  holder.Sorted(15, SortingLayer::Top);
  EXPECT_TRUE(reaches());
  EXPECT_EQ(inspect::Buttons().at(0).handler, "Clicks.Count");
  holder.Get<Canvas>().takesTouches = false;
  EXPECT_FALSE(reaches());
  DestroyNow(holder.Get<Canvas>());
  EXPECT_FALSE(reaches());

  // The button spans 340 to 740 and the cover now starts at 400, so the listed point must lie in
  // the 60 units between.
  cover.FillX(400, 0);
  EXPECT_TRUE(reaches()) << "a strip on the left is free";
  cover.Fill().Untouchable();
  EXPECT_TRUE(reaches());

  button.Get<Button>().SetInteractable(false);
  EXPECT_FALSE(reaches());
  button.Get<Button>().SetInteractable(true);
  button.Scale({-1, 1, 0}).Rotation({0, 0, 30});
  EXPECT_TRUE(reaches());
  button.Scale(0);
  EXPECT_FALSE(reaches());
}

TEST_F(PointerTest, AHandlerMayDestroyItsButtonAndOutliveItsTarget) {
  // The handler destroys the button's parent while the button is still handling the tap.
  button.OnClick({"Test.Close", [&] { DestroyNow(holder.object()); }});
  DestroyNow(clicks);
  Tap(middle);
  EXPECT_TRUE(inspect::Buttons().empty());
}

TEST_F(PointerTest, TheDriverReadsOnlyTextsInView) {
  canvas.Text("Shown", {}, "Power <color=#00ff00>+41</color>");
  canvas.Text("Off screen", {}, "a").Move(2000, 0);
  canvas.Text("Inactive", {}, "b").Hidden();
  canvas.Text("Faded", {}, "c").Add<AlphaGroup>().alpha = 0;
  canvas.Group("Window").Size(100).Clip().Text("Clipped", {}, "d").Move(200, 0);
  scene.Child("Camera").Position({0, 0, -10}).Add<Camera>().isMain = true;
  scene.WorldCanvas("Ahead", {200, 50}, 0.01f).Text("Name", {}, "You");
  scene.WorldCanvas("Behind", {200, 50}, 0.01f).Position({0, 0, -20}).Text("Name", {}, "e");
  // The world canvas is listed before the screen canvas, and tags are stripped.
  EXPECT_THAT(inspect::Texts(), testing::ElementsAre("You", "Power +41"));
}

TEST_F(PointerTest, TheJoystickFloatsToTheFingerAndLeavesButtonsAlone) {
  const Builder area = canvas.Panel("Stick", kClear);
  // Beneath the button, so that the button gets its touches first.
  area.transform().SetAsFirstSibling();
  const Builder base = area.Image("Base", kWhite).Size(400).Hidden();
  auto& stick = area.Add<Joystick>();
  stick.background = base;
  stick.handle = base.Image("Knob", kWhite).Size(100);

  Down({120, 200});
  EXPECT_TRUE(Near(Middle(base), {120, 200}));
  Move({170, 200});
  // 50 pixels are 100 units, half of the base's radius of 200.
  EXPECT_TRUE(Near(stick.Direction(), {0.5f, 0}));
  Move({120, 900});
  Down(middle, 1);
  Up(1);
  EXPECT_TRUE(Near(stick.Direction(), {0, 1}));
  EXPECT_EQ(clicks.count, 1);
  Up();
  EXPECT_TRUE(Near(stick.Direction(), {0, 0}));
  EXPECT_FALSE(base.object().IsActive());
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsEnds) {
  const Builder track = canvas.Panel("Track", kBlack).Size(800, 60).Bottom();
  auto& slider = track.Add<Slider>();
  slider.fill = track.Image("Fill", kWhite);
  Down({170, 15});
  // The track spans pixels 70 to 470, so 170 is 100 / 400 along it.
  EXPECT_FLOAT_EQ(slider.fill->fillAmount, 0.25f);
  Move({530, 300});
  EXPECT_EQ(slider.Value(), 1);
}

}  // namespace
