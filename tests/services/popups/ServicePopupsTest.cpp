/*
 * Checks the popups around adverts: the toast, the countdown, the testing panel and the simulated
 * video. SetUp starts the managers and lets them settle, so one advert of each kind is loaded
 * before a test changes the outcomes. Tests then step time to just before and just after a popup
 * should close, tap its buttons by handler name, and draw pictures of some of them.
 */
#include "content/Content.h"
#include "content/kit/Frames.h"
#include "engine/ui/Inspect.h"
#include "services/AdsManager.h"
#include "services/ManagersTest.h"
#include "services/popups/PopupDelayInterstitial.h"
#include "services/popups/PopupNotification.h"
#include "services/popups/PopupTesting.h"
#include "support/Pictures.h"

using namespace testing;

namespace {

class ServicePopupsTest : public ManagersTest {
protected:
  void SetUp() override {
    // The content is registered before the managers start and before any popup is asked for.
    content::RegisterAll();
    StartAndSettle();
    Instantiate({"Menu", [](SceneObject& root) {
                   const Builder canvas = content::kit::Interface(root, content::kit::Over::Nothing);
                   // Index 0 puts the ground behind whatever else the canvas holds.
                   canvas.Image("Ground", Color::Hex(0x4a6cd9)).transform().SetSiblingIndex(0);
                 }});
    Game().ShowBanner(AdUnitKeys::bannerID());
  }
};

TEST_F(ServicePopupsTest, ANewToastReplacesTheOldAndClosesInRealTime) {
  // Game time stands still from here, so a toast that counted it would never close.
  Game().ChangeTimeScalePause(0, true);
  PopupNotification::Show("First");
  RunSeconds(1);
  PopupNotification::Show("Second");
  // This is 3.4 seconds after the first toast and 2.4 after the second. A timer left over from the
  // first would have closed the second by now, as a toast lasts about 2.5 seconds.
  RunSeconds(2.4f);
  EXPECT_THAT(inspect::Texts(), AllOf(Contains("Second"), Not(Contains("First"))));
  EXPECT_TRUE(PopupNotification::Instance());
  RunSeconds(0.2f);
  EXPECT_FALSE(PopupNotification::Instance());
}

TEST_F(ServicePopupsTest, WithNoVideoReadyThePlayerIsToldAndNotPaid) {
  // Affects later loads only; the video loaded during SetUp can still be shown once.
  Services().rewarded.outcome = Outcome::FailToLoad;
  Game().ShowRewardedAd(AdUnitKeys::rewardedID(), nullptr);
  RunFrames(3);  // The loaded video is used up, and no other loads.

  Game().ShowRewardedAd(AdUnitKeys::rewardedID(), [] { FAIL(); });
  RunSeconds(1);
  DrawPicture("toast");
  EXPECT_THAT(inspect::Texts(), Contains("Video not available!"));
  EXPECT_THAT(Calls("analytics"), ElementsAre("video_load_fail"));
}

TEST_F(ServicePopupsTest, TheCountdownLeadsToOneInterstitialEvenIfShownTwice) {
  int closes = 0;
  // The second request comes 0.7 seconds into the first countdown and starts it again. After 1.4
  // more the first would have run out, but no advert is up; it opens about 1.5 seconds after the
  // second request.
  for (const float wait : {0.7f, 1.4f}) {
    Game().ShowInterstitialAd_HaveLoading(AdUnitKeys::interstitialID(), [&] { ++closes; });
    RunSeconds(wait);
    EXPECT_EQ(Advert(), "");
  }
  DrawPicture("countdown");
  RunSeconds(0.2f);
  EXPECT_EQ(Advert(), "interstitial");
  EXPECT_FALSE(PopupDelayInterstitial::Instance());
  WatchAdvert();
  // Long enough for a leftover countdown to open another advert, if there were one.
  RunSeconds(3);
  EXPECT_EQ(Advert(), "");
  EXPECT_EQ(closes, 1);
}

TEST_F(ServicePopupsTest, TheTestingPanelAddsADayAndSendsARepeatingNotification) {
  PopupTesting::Show();
  RunSeconds(0.5f);
  DrawPicture("testing");
  EXPECT_TRUE(TapButton("PopupTesting.ButtonNextDay"));
  EXPECT_TRUE(TapButton("PopupTesting.ButtonNotification"));
  EXPECT_EQ(Data().DayPrefs().day, 1);
  EXPECT_THAT(CallArgs("schedule"),
              ElementsAre(AllOf(HasSubstr("I Miss You!"), HasSubstr(R"("repeatSeconds":1)"))));
}

TEST_F(ServicePopupsTest, TheSimulatedVideoPaysOnlyThroughItsVideoButton) {
  int rewards = 0;
  for (const char* button : {"PopupAdsReward.ButtonClose", "PopupAdsReward.ButtonVideo"}) {
    // On the second pass this shows that closing the popup paid nothing.
    EXPECT_EQ(rewards, 0);
    AdsManager::Instance().ShowRewardedAd("Rewarded", [&] { ++rewards; });
    RunSeconds(0.5f);
    EXPECT_TRUE(TapButton(button));
    RunSeconds(0.5f);
  }
  EXPECT_EQ(rewards, 1);
}

}  // namespace
