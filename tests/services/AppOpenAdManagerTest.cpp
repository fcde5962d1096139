/*
 * Checks how the app open advert is loaded by tiers, shown on return to the game, and held back
 * when it is too old or too close to another advert. The order of loads is read as a string of
 * tier digits, so one comparison covers tiers, retries and reloads. Returning from the background
 * is what asks for the advert in most tests; one calls the manager directly.
 */
#include "services/AppOpenAdManager.h"
#include "services/ManagersTest.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

class AppOpenAdManagerTest : public ManagersTest {
protected:
  static AppOpenAdManager& Manager() { return AppOpenAdManager::Instance(); }

  /// The tier of each load so far, as digits.
  static std::string TiersLoaded() {
    std::string tiers;
    for (const std::string& args : CallArgs("load", "appOpen")) {
      // The tier is the last character but one of the recorded arguments, which works while tiers
      // have a single digit.
      tiers += args[args.size() - 2];
    }
    return tiers;
  }

  void LeaveAndReturn() {
    // No frame runs between leaving and returning; the three after it give the advert time to
    // open.
    Use<Lifecycle>().SetInBackground(true);
    Use<Lifecycle>().SetInBackground(false);
    RunFrames(3);
  }
};

TEST_F(AppOpenAdManagerTest, TriesEachTierThreeTimesAndThenGivesUp) {
  Services().appOpen.outcome = Outcome::FailToLoad;
  Start();
  RunSeconds(20);
  EXPECT_EQ(TiersLoaded(), "000111222");
  EXPECT_THAT(Calls("analytics"), ElementsAre("fail_high", "fail_medium", "fail_all"));
}

TEST_F(AppOpenAdManagerTest, FallsBackATierAndStartsFromTheTopAfterADismissal) {
  Services().unfilledAppOpenTiers = 1;
  Start();
  std::string heard;
  Manager().OnAppOpenAdsLoaded.Add([&] { heard += "loaded "; });
  Manager().OnAppOpenAdsClosed.Add([&] { heard += "closed "; });
  RunSeconds(3);
  // The top tier is tried three times before the next one, which fills at once.
  EXPECT_EQ(TiersLoaded(), "0001");

  Manager().ShowAdIfAvailable();
  RunFrames(3);
  EXPECT_EQ(Advert(), "appOpen");
  // Asked while an advert is open, this must do nothing: its callback may not run, and a single
  // close is heard.
  Manager().ShowAdIfAvailable([] { FAIL(); });
  WatchAdvert();
  EXPECT_EQ(heard, "loaded closed ");
  EXPECT_EQ(TiersLoaded(), "00010");
  EXPECT_THAT(CallArgs("adRevenue"), ElementsAre(HasSubstr(R"("revenue":0.001)")));
}

TEST_F(AppOpenAdManagerTest, AFailureToPresentReloadsWithoutReportingAClose) {
  Services().appOpen.outcome = Outcome::FailToShow;
  StartAndSettle();
  Manager().OnAppOpenAdsClosed.Add([] { FAIL(); });
  LeaveAndReturn();
  EXPECT_FALSE(Use<Lifecycle>().IsPaused());
  EXPECT_EQ(TiersLoaded(), "00");
}

TEST_F(AppOpenAdManagerTest, AnAdvertLastsFourHoursAndIsThenNotReplaced) {
  StartAndSettle();
  Clock().Advance(3h + 59min);
  LeaveAndReturn();
  EXPECT_EQ(Advert(), "appOpen");
  WatchAdvert();
  // Lets the replacement load, so that it is this second advert that ages below.
  RunSeconds(1);

  Clock().Advance(4h);
  ForgetCalls();
  LeaveAndReturn();
  // The expired advert is neither shown nor followed by a new request.
  EXPECT_THAT(Calls("ads"), IsEmpty());
}

TEST_F(AppOpenAdManagerTest, StaysAwayForFiveSecondsAfterTheLastOtherAdvert) {
  StartAndSettle();
  // The second pass starts well after the first interstitial, so its refusal shows that the five
  // seconds count from the latest one. The 0.6 added afterwards makes 5.1.
  for (int i = 0; i < 2; ++i) {
    Game().ShowInterstitialAd(AdUnitKeys::interstitialID(), nullptr);
    WatchAdvert();
    RunSeconds(4.5f);
    LeaveAndReturn();
    EXPECT_EQ(Advert(), "");
  }
  RunSeconds(0.6f);
  LeaveAndReturn();
  EXPECT_EQ(Advert(), "appOpen");
}

}  // namespace
