/*
 * Checks what reaches analytics and when, and how remote settings arrive, are converted and are
 * kept. Most tests script an outcome, start the managers and compare the recorded calls in order.
 * The last two replace the remote config service with one that holds its callbacks, so that the
 * test can answer from another thread at a chosen moment. They rely on such answers being handled
 * in a later frame of the main thread, which is why RunFrames follows each answer.
 */
#include <climits>
#include <cmath>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/ui/Builder.h"
#include "platform/RemoteConfig.h"
#include "services/CheckingVideoLoadFail.h"
#include "services/IARManager.h"
#include "services/ManagersTest.h"

using namespace testing;

namespace {

using AnalyticsManagerTest = ManagersTest;

TEST_F(AnalyticsManagerTest, EventsFlowOnceTheCheckHasAnsweredEvenIfItFailed) {
  Services().analytics.outcome = Outcome::FailToLoad;
  Start();
  // Sent before the check has answered, so this event is lost, while the user property set next
  // still gets through. Step 2, sent a second later, is the first event to arrive.
  Analytics().LogEvent_Tutorial_1(1);
  Analytics().SetUserProperties_NumberMerged(3);
  RunSeconds(1);
  Analytics().LogEvent_Tutorial_1(2);
  // Level 10 is the last that reports its win popup; level 11 adds nothing to the list below.
  for (const int level : {10, 11}) {
    Data().GameInfoPrefs().level = level;
    Analytics().LogEventPlus_popup_win(1);
  }
  EXPECT_THAT(Calls("analytics"), ElementsAre("setUserProperty", "tut1_step2", "popup_win_1_10"));
  EXPECT_EQ(Logged("Fetch Remote Config"), 0);
}

// Fractions are cut towards zero, so 12.9 gives 12 and -3.7 gives -3, not -4. NaN becomes 0, and
// values beyond the range of int stop at its ends. maxTimeShowPopupWinLose, which has no value in
// the list, ends at 0.
TEST_F(AnalyticsManagerTest, RemoteValuesAreTruncatedSaturatedAndOutliveAFailedFetch) {
  Services().remoteValues = {{"time_delay_show_interstitial", 12.9},
                             {"time_delay_show_interstitial_merge", -3.7},
                             {"is_test_notification", NAN},
                             {"ab_testing_unlock_all_item", 1e30},
                             {"ab_testing_show_ads_level_1", -INFINITY}};
  for (const char* fetch : {"Config: Completed", "Config: Failed"}) {
    Start();
    int loads = 0;
    // Added after Start, which loads the scene that holds the manager, and before the second in
    // which the fetch is answered. A failed fetch must raise the event too.
    Analytics().onRemoteConfigLoaded.Add([&] { ++loads; });
    RunSeconds(1);
    EXPECT_EQ(Logged(fetch), 1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Ads().maxTimeShowPopup, 12);
    EXPECT_EQ(Ads().maxTimeShowPopupMerge, -3);
    EXPECT_EQ(Ads().maxTimeShowPopupWinLose, 0);
    EXPECT_EQ(Data().RemotePrefs().is_test_notification, 0);
    EXPECT_EQ(Data().RemotePrefs().ab_testing_unlock_all_item, INT_MAX);
    EXPECT_EQ(Data().RemotePrefs().ab_testing_show_ads_level_1, INT_MIN);
    // The second pass is a new launch whose fetch fails, so the same values can only be those kept
    // from the first.
    Relaunch();
    Services().remoteConfig.outcome = Outcome::FailToLoad;
  }
}

TEST_F(AnalyticsManagerTest, VideoFailuresAreReportedOnceInThreeSeconds) {
  StartAndSettle();
  // The calls come at about 0, 1.1, 2.2 and 3.3 seconds, so the last is the first to fall outside
  // the three seconds and be sent.
  for (const size_t sent : {1, 1, 1, 2}) {
    Analytics().LogEventPlus_video_fail();
    EXPECT_EQ(Calls("analytics").size(), sent);
    RunSeconds(1.1f);
  }
}

TEST_F(AnalyticsManagerTest, AWatchedButtonReportsOneClickForEachActivation) {
  StartAndSettle();
  const Builder button = Builder(SceneObject::Create("Scene")).ScreenCanvas("Canvas").Button("Video", kWhite);
  button.Add<CheckingVideoLoadFail>();
  for (const size_t sent : {1, 2}) {
    EXPECT_TRUE(TapButton("CheckingVideoLoadFail.OnLogEvent"));
    EXPECT_TRUE(TapButton("CheckingVideoLoadFail.OnLogEvent"));
    EXPECT_EQ(Calls("analytics").size(), sent);
    // Hiding the button and showing it again counts as a new activation, which allows one more
    // report. Both taps of a pass do land, but the second is not reported.
    button.Hidden().Active(true);
  }
}

TEST_F(AnalyticsManagerTest, OnlyAReviewThatWasLaunchedIsReported) {
  StartAndSettle();
  EXPECT_THAT(Calls("social"), ElementsAre("initialize", "activateApp"));
  // The successful outcome comes last, so its empty message also shows that the error of the pass
  // before was cleared.
  for (const auto& [outcome, error] : {std::pair{Outcome::FailToLoad, "RequestFailed"},
                                       {Outcome::FailToShow, "LaunchFailed"},
                                       {Outcome::Succeed, ""}}) {
    Services().review.outcome = outcome;
    IARManager::Instance().ShowRate();
    IARManager::Instance().ShowRate();
    RunSeconds(1);
    EXPECT_EQ(IARManager::Instance().errorMessage, error);
  }
  EXPECT_THAT(Calls("analytics"), ElementsAre("show_rating", "show_rating"));
}

/// Holds each answer until the test gives it from a thread of its own.
struct HeldRemoteConfig : platform::RemoteConfig {
  // One slot holds whichever callback is awaited. Answering the fetch leads the manager to call
  // Activate, which replaces it, so the test calls the answer twice: first for the fetch, then for
  // the activation.
  void Fetch(std::chrono::seconds, std::function<void(bool)> onFetched) override {
    answer = std::bind_front(onFetched, true);
  }
  void Activate(std::function<void()> onActivated) override { answer = onActivated; }
  double Number(const std::string&) const override {
    // Values must be read on the main thread even though the answers come from another.
    EXPECT_TRUE(MainThread::IsCurrent());
    return 7;
  }

  Callback answer;
};

TEST_F(AnalyticsManagerTest, AnswersFromAnotherThreadWaitForTheMainOneAcrossASceneChange) {
  auto& remote = Provide<platform::RemoteConfig, HeldRemoteConfig>();
  StartAndSettle();
  // The thread has finished here, yet nothing may be logged until the main thread runs its next
  // frame.
  std::jthread(remote.answer).join();
  EXPECT_EQ(Logged("Fetch Remote Config"), 0);
  RunFrames();

  Game().LoadScene("Empty", false);
  {
    // The thread gets its own copy of the activation callback and races the three frames in which
    // the scene changes. Leaving the block joins it, and the frame after that handles an answer
    // that came too late for those three.
    const std::jthread service(remote.answer);
    RunFrames(3);
  }
  RunFrames();
  EXPECT_EQ(Ads().maxTimeShowPopup, 7);
}

TEST_F(AnalyticsManagerTest, AnswersFromAnotherThreadAreDroppedOnceTheGameHasQuit) {
  auto& remote = Provide<platform::RemoteConfig, HeldRemoteConfig>();
  StartAndSettle();
  // A copy, so that the thread does not depend on the service object or its slot while the game
  // quits and relaunches.
  const Callback answer = remote.answer;
  {
    const std::jthread service([answer] {
      for (int i = 0; i < 1000; ++i) {
        answer();
      }
    });
    // No frame has run since the thread started, so none of its answers can have been handled
    // before the game quits. Those that follow fall before, during and after the relaunch.
    Use<Lifecycle>().Quit();
    RunFrames();
    Relaunch();
  }
  std::jthread(answer).join();
  RunFrames(2);
  EXPECT_EQ(Logged("Fetch Remote Config"), 0);
}

}  // namespace
