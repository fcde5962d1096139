/*
 * Walks one launched game from the title to the loading screen at each of three window sizes,
 * taking a picture at each stop and checking that the named buttons are there. The size is the
 * test parameter: it goes into the options before the launch, and into each picture's name
 * afterwards. The stops form a single chain, so each relies on the taps before it having closed
 * the last popup and opened the next.
 */
#include <fmt/core.h>

#include "meta/screens/PopupLose.h"
#include "meta/screens/PopupLuckyGift.h"
#include "support/PlayTest.h"

namespace {

using playtest::View;

class ScreensTest : public PlayTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
  /// Lets the screen settle, and checks that it offers those buttons.
  void Expect(std::string_view name, std::initializer_list<const char*> handlers, double seconds = 0.6) {
    // Stepping first makes the picture and the view show the same later frame. With an empty list
    // of handlers, as for the title, the picture is the only result.
    Step(seconds);
    const auto [width, height] = GetParam();
    Picture(fmt::format("{}-{}x{}", name, width, height));
    const View view = Look();
    for (const char* handler : handlers) {
      EXPECT_FALSE(view.ButtonsOf(handler).empty()) << name << " lacks " << handler;
    }
  }
};

TEST_P(ScreensTest, EveryScreenOffersItsButtons) {
  std::tie(options.engine.screenWidth, options.engine.screenHeight) = GetParam();
  options.engine.isTesting = true;
  LaunchFrom(SaveWith({.heroes = 5, .level = 2, .gold = 240}));
  Expect("title", {}, 4);

  WaitForPopup("PopupMainMenu");
  Expect("menu", {"PopupMainMenu.ButtonPlay", "PopupMainMenu.ButtonStoneLucky", "PopupMainMenu.ButtonTesting",
                  "Setting.ButtonSound", "Setting.ButtonVibration"});

  Tap("PopupMainMenu.ButtonTesting");
  Tap("PopupTesting.ButtonRewardComeBack");
  Expect("comeback", {"PopupRewardComeback.ButtonClaim", "PopupRewardComeback.ButtonClaimX3"}, 2.5);
  Tap("PopupRewardComeback.ButtonClose");
  Tap("PopupTesting.ButtonClose");
  Step(0.5);

  // This key brings up the win popup without a fight. The wait is for its claim button, which the
  // tap below needs, and not just for the popup.
  game->Key("Space");
  WaitUntil([](const View& view) { return !view.ButtonsOf("PopupWin.ButtonClaim").empty(); });
  Expect("win", {"PopupWin.ButtonClaim", "PopupWin.ButtonClaimX2"});
  Tap("PopupWin.ButtonClaim");

  // These two follow a fight. Opening them here spares two fights for each size.
  PopupLose::Show(ModeType::Ragdoll, PopupLose::Dismiss);
  Expect("lose", {"PopupLose.ButtonClose"}, 3.5);
  Tap("PopupLose.ButtonClose");
  Step(0.5);
  PopupLuckyGift::Show({{CurrencyType::Item_1, 1}, {CurrencyType::Item_4, 1}}, true, {});
  Expect("lucky", {"PopupLuckyGift.ButtonClaimVideo", "PopupLuckyGift.ButtonNoThank"}, 2.5);
  Tap("PopupLuckyGift.ButtonNoThank");

  Tap("PopupMainMenu.ButtonPlay");
  Tap("ItemHeroSelectGame.ButtonClick", 1);
  Expect("chooser", {"PopupSelectGame.ButtonPlay", "PopupSelectGame.ButtonHome"});
  Tap("PopupSelectGame.ButtonPlay");
  WaitForScene("Loading");
  Expect("loading", {});
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensTest,
                         testing::Values(std::pair{540, 960}, std::pair{540, 1260}, std::pair{768, 1024}));

}  // namespace
