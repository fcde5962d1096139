/*
 * Draws whole interface pictures and reads single pixels back. Builders set up the canvas,
 * DrawPicture renders it, and At turns a canvas point, measured from the centre with y up, into a
 * pixel. Two units make one pixel, so (0, 300) is read at (270, 330).
 */
#include "content/art/Models.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "support/InterfaceTest.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class CanvasPainterTest : public InterfaceTest {
protected:
  CanvasPainterTest() { scene.Child("Camera").Position({0, 0, -10}).Add<Camera>().isMain = true; }

  /// The pixel at a point of the canvas.
  static Pixel At(const Texture& picture, int x, int y) { return picture.At(270 + x / 2, 480 - y / 2); }
};

TEST_F(CanvasPainterTest, SortingClippingAndAlphaReachThePicture) {
  const Builder window = canvas.Group("Window").Size(200).Clip();
  window.Image("Clipped", kRed).Size(600, 100);
  window.Image("Lifted", kBlue).Size(100).Move(0, 300).Sorted(1);
  canvas.Image("Veil", kWhite).Add<AlphaGroup>().alpha = 0.5f;
  scene.WorldCanvas("Sign", {100, 100}, 0.01f).Position({0, -3, 0}).Image("Face", kBlue);

  const Texture picture = DrawPicture("canvas-sorting");
  EXPECT_THAT(At(picture, 80, 0), LooksLike({1, 0.5f, 0.5f, 1}));
  // The window reaches to x = 100, so the red is clipped here and the half-white veil lies on
  // black.
  EXPECT_THAT(At(picture, 120, 0), LooksLike({0.5f, 0.5f, 0.5f, 1}));
  // Its own sorting order lifts the image over the veil and out of the window's clipping.
  EXPECT_THAT(At(picture, 0, 300), LooksLike(kBlue));
  EXPECT_THAT(At(picture, 0, -500), LooksLike({0.5f, 0.5f, 1, 1}));
}

TEST_F(CanvasPainterTest, AListClipsItsLivePreviews) {
  const Builder list = canvas.List("List", {.cellSize = Vec2(360)}).Size(900, 360);
  for (int i = 0; i < 4; ++i) {
    const Builder rig = scene.Child("Rig").Position({1000 + 10 * i, 0, 0});
    content::AddWeaponPreview(rig.object(), static_cast<WeaponType>(i));
    Camera& camera = rig.Child("Camera").Position({0, content::kPreviewCentreY, -2}).Add<Camera>();
    camera.clearColor = kBlue;
    camera.targetTexture = std::make_shared<RenderTexture>(1024, 1024);
    list.Content().Picture("Preview", 360).Get<RawImage>().texture = camera.targetTexture;
  }
  const Texture picture = DrawPicture("canvas-previews");
  // The list ends at x = 450. The third preview covers 270 to 630, so 440 shows it and 460 is cut
  // off.
  EXPECT_THAT(At(picture, 440, 170), LooksLike(kBlue));
  EXPECT_THAT(At(picture, 460, 170), LooksLike(kBlack));
  // The middle of the first preview, where the weapon hides the blue.
  EXPECT_THAT(At(picture, -270, 0), testing::Not(LooksLike(kBlue)));
}

TEST_F(CanvasPainterTest, NothingIsDrawnUnderAnOpaqueBackdrop) {
  struct Counter : Graphic {
    void Draw(const Pen&) override { ++draws; }
    int draws = 0;
  };
  const Counter& below = canvas.Group("Below").Add<Counter>();
  const Builder backdrop = canvas.Image("Backdrop", kBlue);
  const Counter& above = canvas.Group("Above").Add<Counter>();
  EXPECT_THAT(At(DrawPicture(), 0, 0), LooksLike(kBlue));
  EXPECT_EQ(below.draws, 0);
  EXPECT_EQ(above.draws, 1);

  backdrop.Gradient(kWhite, kWhite.WithAlpha(0.9f));
  DrawPicture();
  backdrop.Gradient(kWhite, kWhite).Fill(10);
  DrawPicture();
  // Both later pictures draw it: the first backdrop is translucent at one end, and the second is
  // opaque but leaves a margin of 10.
  EXPECT_EQ(below.draws, 2);
}

TEST_F(CanvasPainterTest, EachFillShowsItsOwnQuarters) {
  struct Case {
    FillMode mode;
    float amount;
    std::string quarters;  // Clockwise from the top right.
  };
  // Amounts above 1 count as full. A horizontal fill grows from the left, and a radial one runs
  // clockwise from the top.
  const Case cases[] = {
      {FillMode::Horizontal, 0.5f, "..##"},
      {FillMode::Horizontal, 7, "####"},
      {FillMode::Radial, 0.75f, "###."},
      {FillMode::Radial, 0, "...."},
  };
  const Builder square = canvas.Image("Square", kRed).Size(400);
  for (const Case& test : cases) {
    square.Filled(test.mode, test.amount);
    const Texture picture = DrawPicture();
    std::string quarters;
    // One point in each quarter, in the order of the expected string.
    for (const auto& [x, y] : {std::pair{20, 190}, {190, -20}, {-20, -190}, {-190, 20}}) {
      quarters += At(picture, x, y).r > 128 ? '#' : '.';
    }
    EXPECT_EQ(quarters, test.quarters);
  }
}

}  // namespace
