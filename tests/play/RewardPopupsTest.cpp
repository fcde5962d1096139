/*
 * Checks that reward popups pay the right amount once, however they are tapped, and that the
 * matching analytics calls are made. Most tests open a popup by a testing shortcut, while the
 * lucky gift is reached through a real duel. HammerThroughAdvert does the impatient tapping, and
 * ItemsOwned, read before and after, gives the gain.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "engine/core/Files.h"
#include "playtest/DuelPlayer.h"
#include "support/PlayTest.h"

namespace {

using playtest::View;
using testing::Contains;
using testing::IsSupersetOf;

class RewardPopupsTest : public PlayTest {
protected:
  // Space and the testing panel open popups in this mode. A test that wants a real duel switches
  // it off before launching.
  RewardPopupsTest() { options.engine.isTesting = true; }

  static int ItemsOwned() {
    int count = 0;
    for (const MaterialPtr& entry : Data().GameMaterials().lstMaterialPrefs) {
      // Heroes are kept in the same list as items, so they are counted as nothing.
      count += entry->heroPrefs.isHero ? 0 : entry->number;
    }
    return count;
  }

  void OpenFromTestingPanel(std::string_view button) {
    Tap("PopupMainMenu.ButtonTesting");
    Tap(button);
  }

  /// Taps a button's place in every other frame, through its popup's closing, and sits out any video.
  void HammerThroughAdvert(std::string_view handler) {
    const engine::Vec2 point = Hammer(handler, 4);
    WaitUntil([](const View& view) { return !view.advert; });
    // One more tap on the same place after the video, when a button still alive there could pay a
    // second time.
    game->Tap(point);
    Step(0.5);
  }
};

TEST_F(RewardPopupsTest, EachClaimPaysOnceHoweverFastItIsTapped) {
  struct Case {
    const char* opener;
    const char* claim;
    int items;
    const char* event;
  };
  // The numbers are the items gained, not factors: ButtonClaimX2 brings 6 where the plain claim
  // brings 2, while ButtonClaimX3 does bring three times 3. Closing the comeback popup pays
  // nothing.
  for (const Case& test : std::initializer_list<Case>{
           {"PopupTesting.ButtonWin", "PopupWin.ButtonClaim", 2, "open_popup_win"},
           {"PopupTesting.ButtonWin", "PopupWin.ButtonClaimX2", 6, "video_reward_win"},
           {"PopupTesting.ButtonRewardComeBack", "PopupRewardComeback.ButtonClaim", 3, "open_popup_comeback"},
           {"PopupTesting.ButtonRewardComeBack", "PopupRewardComeback.ButtonClaimX3", 9,
            "video_reward_comeback"},
           {"PopupTesting.ButtonRewardComeBack", "PopupRewardComeback.ButtonClose", 0, "open_popup_comeback"},
       }) {
    SCOPED_TRACE(test.claim);
    LaunchToMenu();
    // Read anew after each launch, so one case's gain can't leak into the next.
    const int before = ItemsOwned();
    OpenFromTestingPanel(test.opener);
    HammerThroughAdvert(test.claim);
    EXPECT_EQ(ItemsOwned() - before, test.items);
    EXPECT_THAT(Calls("analytics"), Contains(test.event).Times(1));
    EXPECT_EQ(Look().popups.back(), "PopupTesting");
  }
}

TEST_F(RewardPopupsTest, TheFifthWinAddsALuckyGiftThatPaysOnceOrIsRefused) {
  options.engine.isTesting = false;
  for (const auto& [answer, items] :
       {std::pair{"PopupLuckyGift.ButtonClaimVideo", 2}, {"PopupLuckyGift.ButtonNoThank", 0}}) {
    SCOPED_TRACE(answer);
    LaunchToMenu({.level = 5, .edit = [](DataManager& data) { data.GameMaterials().levelAtk = 200; }});
    Tap("PopupClaimItem.ButtonClose");
    Tap("PopupMainMenu.ButtonPlay");
    Tap("ItemHeroSelectGame.ButtonClick");
    Tap("PopupSelectGame.ButtonPlay");
    WaitForScene("GamePlay");
    playtest::DuelPlayer(*game).Fight();
    // The claim button appears some time after the popup, and hammering needs its place.
    WaitUntil([](const View& view) { return !view.ButtonsOf("PopupWin.ButtonClaim").empty(); });
    Picture("win-after-duel");
    HammerThroughAdvert("PopupWin.ButtonClaim");
    Picture("lucky-after-duel");

    // Counted after the win has paid and before the gift is answered, so the difference is the
    // gift's alone.
    const int before = ItemsOwned();
    HammerThroughAdvert(answer);
    WaitForScene("MainMenu");
    EXPECT_EQ(ItemsOwned() - before, items);
    EXPECT_THAT(Calls("analytics"), Contains("open_popup_lucky").Times(1));
    EXPECT_THAT(Calls("analytics"), Contains("video_reward_lucky_gift").Times(items > 0 ? 1 : 0));
  }
}

TEST_F(RewardPopupsTest, AWinPaysGoldAndALevelAtOnceAndItsSecondOpeningShowsOnlyItsOwnCells) {
  LaunchToMenu();
  game->Key("Space");
  // Checked before the claim is tapped: gold and level belong to the win, and the claim adds the
  // items.
  EXPECT_EQ(Data().GameCurrencyPrefs().gold, 80);
  EXPECT_EQ(Data().GameInfoPrefs().level, 2);
  Step(2.5);
  EXPECT_THAT(Look().ButtonsOf("PopupWin.ButtonClaim"), testing::IsEmpty());
  Tap("PopupWin.ButtonClaim");

  Step(0.5);
  // The menu shows some "x1" labels of its own. The second win may add just one to them, and cells
  // left over from the first opening would make it more.
  const auto inMenu = std::ranges::count(Look().texts, "x1");
  game->Key("Space");
  Step(3);
  EXPECT_THAT(Look().texts, Contains("x1").Times(inMenu + 1));
  EXPECT_THAT(Calls("analytics"), IsSupersetOf({"popup_win_1_1", "popup_win_1_2"}));
  // Two wins, but the lesson's step is reported once.
  EXPECT_THAT(Calls("analytics"), Contains("tut2_step4").Times(1));
}

TEST_F(RewardPopupsTest, AWinAfterTheCoolDownBringsAnInterstitial) {
  LaunchToMenu({.level = 2});
  // Lets the cool-down run out, which a win straight after the launch would not.
  Step(20);
  game->Key("Space");
  Step(0.1);
  EXPECT_EQ(Look().advert, "interstitial");
  Tap("PopupWin.ButtonClaim");
  EXPECT_THAT(Calls("analytics"), Contains("popup_ads_win"));
}

TEST_F(RewardPopupsTest, WithoutAVideoTheOfferStands) {
  options.servicesFile = dataFolder.Path() / "services.json";
  ASSERT_FALSE(engine::ReplaceFile(dataFolder.Path() / "services.json",
                                   R"({"services": {"rewarded": {"outcome": "failToLoad"}}})"));
  LaunchToMenu();
  const int before = ItemsOwned();
  game->Key("Space");
  Tap("PopupWin.ButtonClaimX2");
  EXPECT_TRUE(Look().HasPopup("PopupNotification"));
  // The failed video pays nothing and uses nothing up: the plain claim beneath it still brings its
  // 2 items.
  EXPECT_EQ(ItemsOwned(), before);
  Tap("PopupWin.ButtonClaim");
  EXPECT_EQ(ItemsOwned(), before + 2);
}

}  // namespace
