/*
 * Builds a long list of buttons and moves it by finger, wheel and code. Offset is the content's
 * position in canvas units, negative once the list has moved left, while touches are in pixels of
 * two units. A click on cell i adds i to the count, so the count also tells which cell was hit.
 */
#include <algorithm>

#include "engine/ui/Inspect.h"
#include "engine/ui/Interface.h"
#include "support/InterfaceTest.h"

using namespace engine;

namespace {

/// A list across the screen that shows five of its 200 cells, each 100 pixels wide.
class ScrollViewTest : public InterfaceTest {
protected:
  ScrollViewTest() {
    for (int i = 0; i < 200; ++i) {
      cells.push_back(
          list.Content().Button("Cell", kWhite).OnClick<&Clicks::CountBy>(clicks, i).With<ViewSensor>());
    }
    RunFrames();
  }

  float Offset() const { return list.Content().rect().AnchoredPosition().x; }
  long Sensed() const {
    return std::ranges::count_if(cells, [](Builder cell) { return cell.Get<ViewSensor>().InView(); });
  }

  const Builder list = canvas.List("List", {.cellSize = Vec2(200)}).Size(1000, 200);
  ScrollView& view = list.Get<ScrollView>();
  std::vector<Builder> cells;
};

TEST_F(ScrollViewTest, ADragCancelsThePressAndTheListCoastsToRest) {
  Down({470, 480});
  for (float x = 450; x >= 250; x -= 20) {
    Move({x, 480});
  }
  // The first 20 pixels are spent on recognising the drag, and the other ten steps move 200
  // pixels, or 400 units.
  EXPECT_FLOAT_EQ(Offset(), -400);
  Up();
  EXPECT_EQ(clicks.count, 0);
  EXPECT_EQ(cells[4].Get<Image>().tint, kWhite);

  // The list coasts in unscaled time, so it must come to rest while the game stands.
  Time::SetScale(0);
  RunSeconds(5);
  const float rest = Offset();
  EXPECT_LT(rest, -1000);
  RunFrames();
  EXPECT_EQ(Offset(), rest);
}

TEST_F(ScrollViewTest, ANotchOfTheWheelMovesAboutOneCell) {
  Use<Touch>().surface->Wheel({300, 480}, -1);
  RunSeconds(3);
  EXPECT_NEAR(Offset(), -250, 50);
}

TEST_F(ScrollViewTest, ItGivesBeyondItsEndAndSpringsBack) {
  Down({100, 480});
  Move({120, 480});
  Move({420, 480});
  EXPECT_GT(Offset(), 100);
  // The finger has pulled 600 units since the drag began, but the list gives way by less.
  EXPECT_LT(Offset(), 400);
  Up();
  RunSeconds(1.5f);
  EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, ALockedListStandsStillAndAShakyTapCounts) {
  view.horizontal = false;
  Use<Touch>().surface->Wheel({300, 480}, -3);
  Down({300, 480});
  // Moves 60 pixels but stays on cell 2. Without scrolling, that does not cancel the press.
  Move({240, 480});
  Up();
  EXPECT_EQ(Offset(), 0);
  EXPECT_EQ(clicks.count, 2);
}

TEST_F(ScrollViewTest, OnlyCellsInTheWindowAreSensedTouchedOrVisited) {
  view.SetHorizontalNormalizedPosition(1);
  RunFrames();
  EXPECT_EQ(Sensed(), 5);
  EXPECT_TRUE(cells.back().Get<ViewSensor>().InView());
  EXPECT_EQ(inspect::Buttons().size(), 5);
  EXPECT_LT(Use<Interface>().Survey().size(), 10);

  // Left of the window, which starts at pixel 20, where cell 194 would lie.
  Tap({10, 480});
  EXPECT_EQ(clicks.count, 0);
  cells[194].Sorted(1);
  Tap({10, 480});
  EXPECT_EQ(clicks.count, 194) << "a cell that is sorted on its own escapes the clipping";

  list.Hidden();
  EXPECT_EQ(Sensed(), 0);
}

TEST_F(ScrollViewTest, AListThatBecomesShortReturnsToItsStart) {
  view.SetHorizontalNormalizedPosition(1);
  // Two cells take 400 of the 1000 units, so nothing is left to scroll.
  std::for_each(cells.begin() + 2, cells.end(), [](Builder cell) { cell.Hidden(); });
  RunSeconds(1.5f);
  EXPECT_EQ(Offset(), 0);
}

}  // namespace
