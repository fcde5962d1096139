/*
 * Checks how the ad manager paces interstitials and pays for rewarded videos, by scripting what
 * the ad service will answer and then reading back the calls it received. A test sets the outcomes
 * before Start, since the first loads are requested as the managers wake, and may change them
 * later to steer the next load. Time is moved by running frames, so waits are measured in frames
 * and compared with the manager's real-time clock. Payment is checked through the callback passed
 * to Game() and through the saved count of watched videos.
 */
#include "engine/core/Files.h"
#include "services/ManagersTest.h"

using namespace testing;

namespace {

class AdMediationManagerTest : public ManagersTest {
protected:
  /// Real seconds, to the nearest, from one request for an interstitial to the next.
  int SecondsToNextLoad() {
    // Earlier requests are forgotten first, or the loop would end at once on an old one.
    ForgetCalls();
    int frames = 0;
    for (; CallArgs("load", "interstitial").empty() && frames < 6000; ++frames) {
      RunFrames();
    }
    // Adding half a second's worth of frames rounds to the nearest second at 60 frames a second:
    // 119 frames give 149 / 60 = 2. If no load comes, the loop stops at 6000 frames and the result
    // is 100, which matches none of the expected waits.
    return (frames + 30) / 60;
  }

  const std::string unit = AdUnitKeys::interstitialID();
};

TEST_F(AdMediationManagerTest, TheThreeGatesShareOneClockOfRealSeconds) {
  struct Gate {
    bool (AdMediationManager::*ask)(const std::string&);
    float coolDown;
  };
  Start();
  // At this scale a clock of game time would need 20 times as long, so the gates open on schedule
  // only if they count real seconds.
  Game().ChangeTimeScale(0.05f);
  // Each gate's wait begins at the start, or when the gate before it opened.
  for (const auto [ask, coolDown] :
       {Gate{&AdMediationManager::IsShowPopup, 60}, Gate{&AdMediationManager::IsShowPopupWinLose, 15},
        Gate{&AdMediationManager::IsShowPopupMerge, 30}}) {
    RunSeconds(coolDown - 0.1f);
    EXPECT_FALSE((Ads().*ask)(unit)) << coolDown;
    RunSeconds(0.2f);
    // A refusal for want of an advert must not restart the clock, or the next line would fail.
    EXPECT_FALSE((Ads().*ask)("a unit with nothing loaded"));
    EXPECT_TRUE((Ads().*ask)(unit)) << coolDown;
    // This gate has the shortest wait, 15 seconds, and still refuses, because the gate that has
    // just opened reset the clock they share.
    EXPECT_FALSE(Ads().IsShowPopupWinLose(unit));
  }
}

TEST_F(AdMediationManagerTest, FailedLoadsWaitLongerAndLongerUntilOneSucceeds) {
  Services().interstitial = {0, Outcome::FailToLoad};
  Start();
  // The first result is dropped: the call serves to line the count up with a request, so that each
  // wait below runs from one request to the next.
  SecondsToNextLoad();
  // The wait doubles with each failure up to 64 seconds and then stays there.
  for (const int wait : {2, 4, 8, 16, 32, 64, 64}) {
    EXPECT_EQ(SecondsToNextLoad(), wait);
  }
  Game().ShowInterstitialAd(unit, [] { FAIL(); });
  EXPECT_THAT(Calls("analytics"), ElementsAre("popup_ads_load_fail"));

  Services().interstitial.outcome = Outcome::Succeed;
  RunSeconds(1);
  Game().ShowInterstitialAd(unit, nullptr);
  // Set before the advert closes, so that the load after it fails. The wait is then 2 seconds
  // again and not 64, because the success in between reset it.
  Services().interstitial.outcome = Outcome::FailToLoad;
  WatchAdvert();
  EXPECT_EQ(SecondsToNextLoad(), 2);
}

TEST_F(AdMediationManagerTest, OneVideoPaysOnceWhenItClosesAndRestartsTheClock) {
  StartAndSettle();
  // Longer than the 15 seconds of IsShowPopupWinLose, so its refusal after the video can only come
  // from the clock having been restarted.
  RunSeconds(20);
  int rewards = 0;
  Game().ShowRewardedAd(AdUnitKeys::rewardedID(), [&] { ++rewards; });
  RunSeconds(10);
  EXPECT_EQ(Advert(), "rewarded");
  EXPECT_EQ(rewards, 0);
  WatchAdvert();
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(Ads().IsShowPopupWinLose(unit));
  EXPECT_THAT(CallArgs("adRevenue"), ElementsAre(AllOf(HasSubstr("mediation"), HasSubstr("USD"))));

  // A second close, which the manager did not ask for.
  RunSeconds(1);
  // Shown through the platform service directly, so the close reaches the manager with no reward
  // pending.
  Service<platform::AdMediation>().Show(platform::AdFormat::Rewarded, AdUnitKeys::rewardedID());
  WatchAdvert();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Data().GameInfoPrefs().numberVideoWatched, 1);

  // Neither the ad unit nor the mediation key may turn up in the journal on disk or in the log.
  const std::string journal = ReadFile(dataFolder.Path() / "analytics.jsonl").value();
  for (const std::string& secret : {AdUnitKeys::rewardedID(), Services().account.mediationKey}) {
    EXPECT_THAT(journal, Not(HasSubstr(secret)));
    EXPECT_EQ(Logged(secret), 0);
  }
}

TEST_F(AdMediationManagerTest, AVideoThatFailsToShowPaysNothingAndBlocksNothing) {
  Services().rewarded.outcome = Outcome::FailToShow;
  StartAndSettle();
  Game().ShowRewardedAd(AdUnitKeys::rewardedID(), [] { FAIL(); });
  RunSeconds(1);
  EXPECT_FALSE(Use<Lifecycle>().IsPaused());
  EXPECT_TRUE(Ads().RewardedAvailable(AdUnitKeys::rewardedID()));

  // Nor does the next advert's close pay for it.
  Game().ShowInterstitialAd(unit, nullptr);
  WatchAdvert();
  EXPECT_EQ(Data().GameInfoPrefs().numberVideoWatched, 0);
}

}  // namespace
