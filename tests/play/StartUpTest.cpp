/*
 * Scripts how the game's services behave, then checks when the title screen ends and what follows
 * it. A script must be written before the launch, since the options carry its path into the game.
 * The advert tests cover a load before the bar is full, a load after it, and no usable advert at
 * all; the rest check the mode option and the tips of the loading screen.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/Localization.h"
#include "engine/core/Files.h"
#include "meta/screens/PopupGameLoading.h"
#include "support/PlayTest.h"

namespace {

using playtest::View;

class StartUpTest : public PlayTest {
protected:
  // The doubled braces are fmt's escape for single ones, so ("appOpen", 0.5, "succeed") gives
  // {"services": {"appOpen": {"delay": 0.5, "outcome": "succeed"}}}. The file is replaced whole,
  // so a second call drops the service scripted by the first.
  void Script(std::string_view service, double delay, std::string_view outcome) {
    options.servicesFile = dataFolder.Path() / "services.json";
    ASSERT_FALSE(
        engine::ReplaceFile(dataFolder.Path() / "services.json",
                            fmt::format(R"({{"services": {{"{}": {{"delay": {}, "outcome": "{}"}}}}}})",
                                        service, delay, outcome)));
  }

  void LaunchWithAppOpen(double delay, std::string_view outcome) {
    Script("appOpen", delay, outcome);
    Launch();
  }

  /// The game's time when the title screen ends or an advert covers it.
  double EndOfTitle() {
    // Either event ends the wait, so callers look at the advert or the scene afterwards to learn
    // which one it was.
    return WaitUntil([](const View& view) { return view.advert || view.scene != "FirstScene"; }).time;
  }
};

TEST_F(StartUpTest, TheAdvertWaitsForTheFullBarAndItsCloseOpensTheMenuAtOnce) {
  LaunchWithAppOpen(0.5, "succeed");
  EXPECT_NEAR(EndOfTitle(), 5.5, 0.2);
  EXPECT_EQ(Look().advert, "appOpen");
  // Ten more seconds go well past the nine at which the menu opens without an advert, so an open
  // advert does hold the title screen.
  Step(10);
  EXPECT_EQ(Look().scene, "FirstScene");

  Tap("Advert.Close");
  Step(0.1);
  EXPECT_TRUE(Look().HasPopup("PopupMainMenu"));
  Step(5);
  EXPECT_EQ(Look().advert, std::nullopt);
  EXPECT_TRUE(Look().HasPopup("PopupMainMenu"));
}

TEST_F(StartUpTest, AnAdvertThatLoadsAfterTheBarIsShownAtOnce) {
  LaunchWithAppOpen(7, "succeed");
  EXPECT_THAT(EndOfTitle(), testing::DoubleNear(7, 0.3));
  EXPECT_EQ(Look().advert, "appOpen");
}

TEST_F(StartUpTest, WithoutAnAdvertTheMenuOpensAfterNineSeconds) {
  // The last advert would succeed, but its 30 seconds outlast the nine that the title waits.
  for (const auto& [delay, outcome] : {std::pair{0.5, "failToLoad"}, {0.5, "failToShow"}, {30, "succeed"}}) {
    SCOPED_TRACE(outcome);
    LaunchWithAppOpen(delay, outcome);
    EXPECT_NEAR(EndOfTitle(), 9, 0.2);
    EXPECT_EQ(Look().scene, "MainMenu");
  }
}

TEST_F(StartUpTest, TheModeOptionHoldsWhenTheRemoteValuesNeverArrive) {
  options.mode = app::Mode::Spider;
  for (const char* service : {"analytics", "remoteConfig"}) {
    Script(service, 0, "failToLoad");
    Launch();
    Step(1);
    EXPECT_THAT(game->SaveText(), testing::HasSubstr(R"("ab_testing_ragdoll_vs_spider":1)")) << service;
  }
}

TEST_F(StartUpTest, TheLoadingScreenShowsOneOfFiveTips) {
  LaunchToMenu();
  std::set<std::string> tips;
  for (int i = 1; i <= PopupGameLoading::kTipCount; ++i) {
    tips.insert(Localization::Term("tip", fmt::format("tip_{}", i)));
  }
  // The set merges equal tips. An empty text is dropped so that it neither counts as a tip nor
  // matches a blank label below.
  tips.erase("");
  EXPECT_EQ(tips.size(), 5);

  Tap("PopupMainMenu.ButtonPlay");
  Tap("ItemHeroSelectGame.ButtonClick");
  Tap("PopupSelectGame.ButtonPlay");
  WaitForPopup("PopupGameLoading");
  Step(1.8);
  EXPECT_THAT(Look().texts, testing::Contains(testing::AnyOfArray(tips)));
}

}  // namespace
