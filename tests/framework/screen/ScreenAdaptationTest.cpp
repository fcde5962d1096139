/*
 * Checks how cameras, canvases and profiles adapt to the size of the screen, its unsafe areas and
 * the navigation bar. Each test sets up the screen first and then adds or calls the components,
 * since their results depend on the size they find.
 */
#include "framework/screen/CameraResulation.h"
#include "framework/screen/CameraScaler.h"
#include "framework/screen/CanvasProfile.h"
#include "framework/screen/CanvasResolution.h"
#include "framework/screen/FixCanvasScaler.h"
#include "framework/screen/SafeArea.h"
#include "support/InterfaceTest.h"

namespace {

class ScreenAdaptationTest : public InterfaceTest {
protected:
  ScreenAdaptationTest() { camera.isMain = true; }

  Camera& camera = Make<Camera>();
};

TEST_F(ScreenAdaptationTest, CamerasAndScalersFitEachScreen) {
  // The field of view is 60 scaled by the aspect ratio against 16:9: 2160 / 1080 = 2 gives 60 * 2
  // / 1.7778 = 67.5. For 768 by 1024 that would be 45, so the minimum of 50 applies. The match
  // flips exactly at ratio 2.
  const struct {
    int width, height;
    float orthographicSize, fieldOfView, match;
  } cases[] = {{1080, 1920, 25, 60, 1},
               {1080, 2159, 5, 67.46875f, 1},
               {1080, 2160, 25, 67.5f, 0},
               {1080, 2400, 5, 75, 0},
               {768, 1024, 25, 50, 1}};
  auto& fit = Make<CameraResulation>();
  fit.minFieldOfView = 50;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.height);
    Resize(test.width, test.height);
    // Reset for each case, so a 5 afterwards means that CameraScaler left this screen size alone.
    camera.orthographicSize = 5;
    Make<CameraScaler>();
    fit.Init(camera);
    canvas.Add<FixCanvasScaler>();
    EXPECT_EQ(camera.orthographicSize, test.orthographicSize);
    EXPECT_FLOAT_EQ(camera.fieldOfView, test.fieldOfView);
    EXPECT_EQ(canvas.Get<CanvasScaler>().match, test.match);
  }
}

TEST_F(ScreenAdaptationTest, TheFirstOfTheClosestProfilesIsApplied) {
  Resize(500, 1000);
  auto& scale = Make<TransformScaleProfile>();
  scale.m_transform = scale.transform();
  // The screen's width over height is 0.5, so 0.75 and 0.25 are equally close, and the earlier one
  // wins with scale 3.
  scale.profiles = {
      {{.aspectRatio = 1}, Vec3(2)}, {{.aspectRatio = 0.75f}, Vec3(3)}, {{.aspectRatio = 0.25f}, Vec3(4)}};
  canvas.Add<CanvasScalerProfile>().profiles = {{{}, ScreenMatchMode::MatchWidthOrHeight, 1}};
  Make<RectTransformProfile>();
  RunFrames();
  EXPECT_EQ(scale.transform().LocalScale(), Vec3(3));
  // Matching by height maps 1000 pixels to 1920 units, so the width is 500 * 1.92 = 960.
  EXPECT_TRUE(Near(canvas.rect().Size(), {960, 1920}));

  auto& list = Make<CanvasResolutionVertical>();
  list.CreateProfile();
  EXPECT_EQ(list.Short()->screenSize, Vec2(768, 1024));
  EXPECT_EQ(list.profiles.size(), 14);
}

TEST_F(ScreenAdaptationTest, ASafeCanvasKeepsClearOfANotchAndTheNavigationBar) {
  Use<Screen>().unsafeInsets = {0, 0, 0, 96};
  Use<Screen>().navigationBarHeight = 48;
  const Builder safe = canvas.Group("Safe").Sorted(0);
  safe.Add<CanvasPropertyOverrider>().additionalSortingOrder = 2;
  canvas.Get<Canvas>().sortingOrder = 5;
  camera.object().Add<CameraPropertyOverrider>();
  auto& controller = canvas.Add<SafeAreaController>();

  controller.Active();
  EXPECT_EQ(camera.viewport, (Rect{0, 0, 1, 0.9f}));
  // The parent canvas's 5 plus the additional 2.
  EXPECT_EQ(safe.Get<Canvas>().sortingOrder, 7);

  // Called for its effect, not its result: the update that follows lifts the lower edge by the
  // bar's 48. The upper edge is 960 - 96 = 864.
  SafeAreaController::GetNavigationBarHeight();
  controller.UpdateSubCanvasProperty();
  EXPECT_TRUE(Near(safe.rect().ScreenRect().Min(), {0, 48}));
  EXPECT_TRUE(Near(safe.rect().ScreenRect().Max(), {540, 864}));
}

}  // namespace
