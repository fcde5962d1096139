/*
 * Checks where rectangles end up in pixels when sizes and offsets are given in canvas units, two
 * to a pixel on a screen of 540 x 960. A Rect holds x, y, width and height, counted from the
 * bottom left. Docked rectangles are read at once; a changed screen, a tween or a refitted row is
 * read after frames have run.
 */
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"
#include "support/InterfaceTest.h"

using namespace engine;
using RectTransformTest = InterfaceTest;

TEST_F(RectTransformTest, DockedAndStretchedRectanglesFollowTheScreen) {
  const Builder corner = canvas.Group("Corner").Size(200, 100).Top(20).Right(40);
  const Builder tray = canvas.Group("Tray").Height(400).Bottom(150).FillX(20, 60);
  const Builder inner = tray.Group("Inner").Fill(10);
  // From the right, 540 - 20 - 100 = 420, and from the top, 960 - 10 - 50 = 900.
  EXPECT_EQ(corner.rect().ScreenRect(), (Rect{420, 900, 100, 50}));
  // The tray runs from 10 to 510, and 5 less at either end leaves 15 and a width of 490.
  EXPECT_EQ(inner.rect().ScreenRect(), (Rect{15, 80, 490, 190}));

  Resize(720, 960);
  RunFrames();
  // The height and so the scale are unchanged; the extra 180 pixels move the corner and widen the
  // tray.
  EXPECT_EQ(corner.rect().ScreenRect(), (Rect{600, 900, 100, 50}));
  EXPECT_EQ(inner.rect().ScreenRect(), (Rect{15, 80, 670, 190}));
}

TEST_F(RectTransformTest, LocalWorldAndAnchoredPositionsAreOneValue) {
  const Builder lens = scene.Child("Camera").Position({3, 0, -10});
  Camera& camera = lens.Add<Camera>();
  const Builder box =
      scene.ScreenCanvas("Canvas", camera).Group("Box").Size(100).At(anchor::kBottomLeft, 200, 400);
  EXPECT_TRUE(Near(camera.WorldToScreenPoint(box.transform().Position()), {100, 200}));

  box.transform().SetPosition(camera.ScreenToWorldPoint({300, 500, 10}));
  EXPECT_TRUE(Near(box.rect().AnchoredPosition(), {600, 1000}));

  TweenAnchoredMoveX(box.rect(), 100, 0.2f);
  // The camera moves while the tween runs, and the canvas has to follow it, so that the box stays
  // on screen where its anchored position says.
  lens.Position({-8, 2, -10});
  RunSeconds(0.3f);
  EXPECT_TRUE(Near(Middle(box), {50, 500}));
  EXPECT_TRUE(Near(camera.WorldToScreenPoint(box.transform().Position()), {50, 500}));
}

TEST_F(RectTransformTest, ANewParentKeepsEitherTheWorldOrTheAnchoredPosition) {
  const Builder shelf = canvas.Group("Shelf").Size(400).Bottom();
  const Builder kept = canvas.Group("Kept").Size(100).Top();
  const Builder moved = canvas.Group("Moved").Size(100).Top();
  kept.transform().SetParent(shelf, true);
  moved.transform().SetParent(shelf, false);
  EXPECT_TRUE(Near(Middle(kept), {270, 935}));
  // The same offset from the top of the shelf, which is 200 pixels high, gives 200 - 25 = 175.
  EXPECT_TRUE(Near(Middle(moved), {270, 175}));
}

TEST_F(RectTransformTest, ATemplateUnderAPlainObjectStillFillsTheCanvas) {
  const Template popup{"Popup", [](Builder root) { root.Image("Dim", kBlack); }};
  SceneObject& made = Instantiate(popup, canvas.Child("Popups"));
  EXPECT_EQ(made.GetInChildren<Image>()->rectTransform().ScreenRect(), (Rect{0, 0, 540, 960}));
}

TEST_F(RectTransformTest, AFittedRowClosesUpAndMovesItsNeighbours) {
  const Builder outer = canvas.Row("Outer", 0);
  const Builder stars = outer.Group("Stars").Size(0, 100).Arrange({.spacing = Vec2(20), .fit = true});
  const Builder first = stars.Group("Star").Size(100);
  const Builder second = stars.Group("Star").Size(100);
  const Builder last = outer.Group("Last").Size(60).Pivot(anchor::kTopRight);
  RunFrames();
  // The stars take 100 + 20 + 100 units and the last 60, in all 140 pixels from 200 to 340; the
  // second star is centred 85 along.
  EXPECT_TRUE(Near(Middle(second), {285, 480}));
  EXPECT_TRUE(Near(Middle(last), {325, 480}));

  first.Hidden();
  RunFrames();
  // Without the first star the row is 80 pixels wide and starts at 230.
  EXPECT_TRUE(Near(Middle(second), {255, 480}));
  EXPECT_TRUE(Near(Middle(last), {295, 480}));

  // A layout that has nothing to do does not fight a tween.
  last.Move(0, 40);
  RunFrames();
  EXPECT_TRUE(Near(Middle(last), {295, 500}));
}

TEST_F(RectTransformTest, AGridFillsRowsFromTheTopLeft) {
  const Builder grid = canvas.Group("Grid").Arrange(
      {.flow = Flow::Column, .spacing = {40, 20}, .lanes = 2, .cellSize = {200, 100}});
  const Builder cells[] = {grid.Group("0"), grid.Group("1"), grid.Group("2")};
  // Two columns with their gap take 220 pixels, centred on 270, and two rows take 110, centred on
  // 480.
  EXPECT_EQ(cells[0].rect().ScreenRect(), (Rect{160, 485, 100, 50}));
  EXPECT_EQ(cells[1].rect().ScreenRect(), (Rect{280, 485, 100, 50}));
  EXPECT_EQ(cells[2].rect().ScreenRect(), (Rect{160, 425, 100, 50}));
}
