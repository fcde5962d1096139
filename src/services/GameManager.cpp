/*
 * Loads scenes, controls the speed of time, deals out hero animation numbers and passes advert
 * requests on to `AdMediationManager`. The speed and the fixed step are kept in proportion, except
 * during a pause. Advert requests test readiness first and log an analytics event when nothing is
 * loaded.
 */
#include "services/GameManager.h"

#include "data/DataManager.h"
#include "data/keys/SceneKeys.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/input/Keys.h"
#include "framework/util/Helper.h"
#include "meta/screens/PopupWin.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsManager.h"
#include "services/popups/PopupDelayInterstitial.h"
#include "services/popups/PopupNotification.h"

namespace {

constexpr float kRealSecondsPerStep = 0.02f;

bool IsInterstitialReady() {
  return AdMediationManager::Instance().InterstitialAvailable(AdUnitKeys::interstitialID());
}

// Reports a failure each time it finds nothing ready; use `IsInterstitialReady` to ask without
// reporting.
bool CheckInterstitialReady() {
  const bool isReady = IsInterstitialReady();
  if (!isReady) {
    AnalyticsManager::Instance().LogEventPlus_interstitial_fail();
  }
  return isReady;
}

}  // namespace

void GameManager::OnCreate() {
  SingletonDontDestroy::OnCreate();
  if (isBreakTutorial) {
    TutorialPrefs& tutorial = DataManager::Instance().TutorialPrefs();
    tutorial.saveState = TutState::Done;
    tutorial.SaveTutorial();
  }
  if (sceneName.empty()) {
    sceneName = SceneKeys::MainMenu;
  }
}

void GameManager::OnFirstFrame() {
  Use<Screen>().vSyncCount = 0;
  Use<Screen>().targetFrameRate = 60;
  Use<Screen>().neverSleeps = true;
  // A preview may have drawn from the deck already; a second set in it would let numbers repeat.
  if (lstHeroAnimation.empty()) {
    AddNewAnimations();
  }
}

void GameManager::OnFrame() {
  // A tester's shortcut: keys reach the game only in testing mode.
  if (Keys::WentDown("Space")) {
    PopupWin::Show(ModeType::Ragdoll, [] {});
  }
}

void GameManager::LoadScene(std::string name, bool isLoading) {
  sceneName = std::move(name);
  // Has to come before the load, because `ChangeTimeScale` does nothing once a scene is leaving.
  ChangeTimeScale(1);
  Scenes::Load(isLoading ? SceneKeys::Loading : sceneName);
  // Needed even after the call above: a lock makes that call do nothing, and the step must still
  // match the current scale.
  RefreshFixedDeltaTime();
}

void GameManager::ChangeTimeScale(float timeScale) {
  // A scene on its way out may still land a hit in this frame: its slow motion would outlast the routine
  // that ends it, and run the next scene slowly.
  if (!disableChangeTimeScale && !Scenes::IsLeaving()) {
    SetTimeScale(timeScale);
  }
}

// Ignores both the lock and a leaving scene. After a call with 0 and true, `ChangeTimeScale` has
// no effect until a call here with false. The step is left as it was, so a scale of 0 does not
// make it 0.
void GameManager::ChangeTimeScalePause(float timeScale, bool lock) {
  disableChangeTimeScale = lock;
  Time::SetScale(timeScale);
}

void GameManager::SetTimeScale(float timeScale) {
  Time::SetScale(timeScale);
  RefreshFixedDeltaTime();
}

// Keeps 50 steps to each real second: at half speed the step is 0.01 s of game time, so slow
// motion stays as smooth as normal play.
void GameManager::RefreshFixedDeltaTime() {
  Time::SetStep(kRealSecondsPerStep * Time::Scale());
}

// Deals from the front of a shuffled deck and refills it only when empty, so each number from 1 to
// `maxAnimation` comes up once before any returns. `maxAnimation` must be at least 1, or `at`
// throws.
int GameManager::GetAnimation() {
  if (lstHeroAnimation.empty()) {
    AddNewAnimations();
  }
  const int number = lstHeroAnimation.at(0);
  lstHeroAnimation.erase(lstHeroAnimation.begin());
  return number;
}

void GameManager::AddNewAnimations() {
  for (int i = 0; i < maxAnimation; ++i) {
    lstHeroAnimation.push_back(i + 1);
  }
  Helper::Shuffle(lstHeroAnimation);
}

void GameManager::ShowBanner(const std::string& adUnitId) {
  AdMediationManager::Instance().ShowBanner(adUnitId);
}

void GameManager::HideBanner(const std::string& adUnitId) {
  AdMediationManager::Instance().HideBanner(adUnitId);
}

// `onComplete` is not run when no interstitial is ready.
void GameManager::ShowInterstitialAd(const std::string& adUnitId, Callback onComplete) {
  if (CheckInterstitialReady()) {
    AdMediationManager::Instance().ShowInterstitialAd(adUnitId, std::move(onComplete));
  }
}

void GameManager::ShowInterstitialAd_HaveLoading(const std::string& adUnitId, Callback onComplete) {
  if (CheckInterstitialReady()) {
    PopupDelayInterstitial::Show([adUnitId, onComplete] {
      // Asked again because the advert may be gone by the time the popup calls back. This second
      // test reports nothing.
      if (IsInterstitialReady()) {
        AdMediationManager::Instance().ShowInterstitialAd(adUnitId, onComplete);
      }
    });
  }
}

void GameManager::ShowRewardedAd(const std::string& adUnitId, Callback onComplete) {
  AdMediationManager& ads = AdMediationManager::Instance();
  // Tested here, ahead of the manager's own test, so that the failure is logged as well as shown
  // to the player.
  if (!ads.RewardedAvailable(AdUnitKeys::rewardedID())) {
    PopupNotification::Show(AdMediationManager::kNoVideoText);
    AnalyticsManager::Instance().LogEventPlus_video_fail();
    return;
  }
  // Runs when the video closes. The watched video is recorded after the caller's callback, and
  // also when there is no callback.
  ads.ShowRewardedAd(adUnitId, [onComplete] {
    CallIfSet(onComplete);
    DataManager::Instance().GameInfoPrefs().SetWatchedVideo();
  });
}
