#include <fmt/core.h>

#include "WorkshopTest.h"
#include "content/theme/Theme.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Interface.h"

namespace {

using engine::Rect;

/// A control that a tap can reach, and the part of the screen that it takes up, cut only by the list that
/// holds it, if any. Pixels from the bottom left.
struct Control {
  std::string handler;
  Rect area;
};

std::string Describe(const Control& control) {
  const Rect& area = control.area;
  return fmt::format("{} at {:.0f}, {:.0f} ({:.0f} x {:.0f})", control.handler, area.x, area.y, area.width,
                     area.height);
}

/// The buttons that the real hit test reaches, each with the whole of its own rectangle.
std::vector<Control> ReachableControls() {
  std::vector<engine::Placement::Shown> touchable = engine::Use<engine::Interface>().Survey();
  std::erase_if(touchable,
                [](const engine::Placement::Shown& entry) { return !entry.graphic->takesTouches; });
  std::vector<Control> controls;
  for (const engine::inspect::ReachableButton& reached : engine::inspect::Buttons()) {
    const engine::Graphic* graphic = engine::Interface::HitTest(touchable, reached.point);
    const Ref<engine::Button> button =
        FindHandler<engine::IPressHandler>(graphic->object()).As<engine::Button>();
    const engine::RectTransform& rect = button->rectTransform();
    const engine::Placement placement = engine::Placement::Of(rect);
    const Rect area = placement.toSheet.Bounds(rect.LocalRect());
    controls.push_back({reached.handler, placement.clip ? area.Intersect(*placement.clip) : area});
  }
  return controls;
}

class LayoutTest : public WorkshopTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
  /// In pixels from the bottom.
  static float BannerTop() {
    const auto scalers = SceneObject::FindAll<engine::CanvasScaler>();
    return content::theme::kBannerHeight * scalers.at(0)->ScaleFor(Screen::Size());
  }

  /// Every control lies whole on the screen, clear of every other.
  void ExpectTidy(std::string_view screen) {
    Step(0.8);
    const auto [width, height] = GetParam();
    Picture(fmt::format("layout-{}-{}x{}", screen, width, height));
    const std::vector<Control> controls = ReachableControls();
    EXPECT_FALSE(controls.empty()) << screen;
    for (auto control = controls.begin(); control != controls.end(); ++control) {
      // A pixel of slack for rounding.
      const bool isInside = glm::all(glm::greaterThan(control->area.Min(), Vec2(-1, BannerTop() - 1))) &&
                            glm::all(glm::lessThan(control->area.Max(), Screen::Size() + 1.f));
      EXPECT_TRUE(isInside) << screen << ": " << Describe(*control) << " is cut off or under the banner";
      for (auto other = controls.begin(); other != control; ++other) {
        const Rect overlap = control->area.Intersect(other->area);
        EXPECT_TRUE(overlap.width < 2 || overlap.height < 2)
            << screen << ": " << Describe(*control) << " overlaps " << Describe(*other);
      }
    }
  }
};

// From 3:4 to 9:21, with the ones on either side of where the layouts change.
TEST_P(LayoutTest, TheMenuAndTheChooserFitTheScreen) {
  std::tie(options.engine.screenWidth, options.engine.screenHeight) = GetParam();
  LaunchToMenu({.heroes = 5});
  ExpectTidy("menu");
  TapItems({kBolt, kRex, kPip});
  ExpectTidy("full board");
  Tap("PopupMainMenu.ButtonPlay");
  ExpectTidy("chooser");
  Tap("ItemHeroSelectGame.ButtonClick");
  ExpectTidy("chosen");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTest,
                         testing::Values(std::pair{768, 1024}, std::pair{600, 1000}, std::pair{540, 960},
                                         std::pair{540, 1100}, std::pair{540, 1110}, std::pair{480, 1040},
                                         std::pair{540, 1260}));

}  // namespace
