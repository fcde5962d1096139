/*
 * Works through a list of advert units until one loads, then holds that advert until it is shown.
 * Each load ends in `OnLoadFinished`, which either stores the advert or counts a failure and asks
 * again through `OnLoadAds`. Two counters keep the place: the current unit and its failed tries.
 * Closing an advert resets both, so the search begins again at the first unit.
 */
#include "services/AppOpenAdManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Trace.h"
#include "platform/Attribution.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsManager.h"
#include "services/OnMainThread.h"

using platform::AdValue;
using platform::AppState;

namespace {

constexpr std::chrono::hours kShelfLife{4};

platform::AppOpenAds& Sdk() {
  return Service<platform::AppOpenAds>();
}

}  // namespace

void AppOpenAdManager::OnFirstFrame() {
  Sdk().Initialize(OnMainThread(*this, [this] { OnLoadAds(false); }));
  Sdk().SetAppStateListener(OnMainThread(this, &AppOpenAdManager::OnAppStateChanged));
  isSubscribed = true;
}

void AppOpenAdManager::OnDestroy() {
  if (isSubscribed) {
    Sdk().SetAppStateListener(nullptr);
  }
}

// The age is looked at only when an advert is held. One loaded at 10:00 is offered until just
// before 14:00.
bool AppOpenAdManager::IsAdAvailable() const {
  return ad && Service<Clock>().Now() - loadTime < kShelfLife;
}

// With an empty list, or after the last unit has failed, this does nothing; loading then resumes
// only through a call with `isResetID`.
void AppOpenAdManager::OnLoadAds(bool isResetID) {
  if (isResetID) {
    currentAppOpenAdsID = 0;
    currentTimesLoadOpenAds = 0;
  }
  if (std::string id; GetOpenAdsID(id)) {
    LoadAd(id);
  }
}

bool AppOpenAdManager::GetOpenAdsID(std::string& id) const {
  const bool isLeft = currentAppOpenAdsID < appOpenAdsIDs.size();
  id = isLeft ? appOpenAdsIDs[currentAppOpenAdsID] : "";
  return isLeft;
}

void AppOpenAdManager::LoadAd(const std::string& appOpenAdsID) {
  Sdk().Load(appOpenAdsID, screenOrientation, OnMainThread(this, &AppOpenAdManager::OnLoadFinished));
}

void AppOpenAdManager::OnLoadFinished(std::shared_ptr<platform::AppOpenAd> loaded, const std::string& error) {
  if (!loaded) {
    Log::Info("Failed to load the ad. (reason: {0})", error);
    return AppOpenAdsLoadFailed();
  }
  ad = std::move(loaded);
  // Stamped before the event below, so that a handler which shows the advert at once finds it
  // fresh.
  loadTime = Service<Clock>().Now();
  OnAppOpenAdsLoaded();
}

// With 3 tries and two units, failures 1 and 2 ask the first unit again and failure 3 moves to the
// second. Failure 6 moves past the end, and loading stops. The report has to come before the index
// moves, since it names the tier by that index.
void AppOpenAdManager::AppOpenAdsLoadFailed() {
  if (++currentTimesLoadOpenAds >= maxTimesLoadOpenAds) {
    ReportExhaustedTier();
    currentTimesLoadOpenAds = 0;
    ++currentAppOpenAdsID;
  }
  OnLoadAds(false);
}

// Only the first three units have an event; running out of a later one goes unreported.
void AppOpenAdManager::ReportExhaustedTier() const {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  if (currentAppOpenAdsID == 0) {
    analytics.LogEventPlus_ShowAppOpenAds_High();
  } else if (currentAppOpenAdsID == 1) {
    analytics.LogEventPlus_ShowAppOpenAds_Medium();
  } else if (currentAppOpenAdsID == 2) {
    analytics.LogEventPlus_ShowAppOpenAds_All();
  }
}

void AppOpenAdManager::ShowAdIfAvailable(const Callback& onComplete) {
  if (!IsAdAvailable() || isShowingAd) {
    return;
  }
  ad->Show({
      .presented = OnMainThread(this, &AppOpenAdManager::HandleAdDidPresentFullScreenContent),
      .failedToPresent = OnMainThread(this, &AppOpenAdManager::HandleAdFailedToPresentFullScreenContent),
      .impressionRecorded = OnMainThread(this, &AppOpenAdManager::HandleAdDidRecordImpression),
      .paid = OnMainThread(this, &AppOpenAdManager::HandlePaidEvent),
      .dismissed = OnMainThread(this, &AppOpenAdManager::HandleAdDidDismissFullScreenContent),
  });
  CallIfSet(onComplete);
}

void AppOpenAdManager::OnAppStateChanged(AppState state) {
  const bool isInFront = state == AppState::Foreground;
  Log::Info("App State is {}", isInFront ? "Foreground" : "Background");
  // The flag stays set for 5 s of game time after a mediation advert closes, so returning to the
  // game from one does not bring up a second advert.
  if (isInFront && !AdMediationManager::Instance().adsIsShowing) {
    ShowAdIfAvailable();
  }
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
  Trace("Displayed app open ad");
  isShowingAd = true;
}

// The counters are kept, so the next load asks the current unit, not the first.
void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const std::string& reason) {
  Log::Error("Failed to present the ad (reason: {0})", reason);
  ad.reset();
  OnLoadAds(false);
}

void AppOpenAdManager::HandleAdDidRecordImpression() {
  Trace("Recorded ad impression");
}

// An advert is shown once, so it is dropped here. The closing event comes last, when the flag is
// clear and the next load has been requested.
void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
  Trace("Closed app open ad");
  ad.reset();
  isShowingAd = false;
  OnLoadAds(true);
  OnAppOpenAdsClosed();
}

// Without a value the trace shows the defaults of `AdValue`, and no revenue is reported.
void AppOpenAdManager::HandlePaidEvent(const std::optional<AdValue>& value) {
  const AdValue shown = value.value_or(AdValue());
  Trace(fmt::format("Received paid event. (currency: {0}, value: {1}", shown.currency, shown.micros));
  if (value) {
    TrackAdRevenue(*value);
  }
}

// `micros` are millionths of the currency: 2500 becomes 0.0025. The cast comes before the
// division, as whole-number division would turn anything below one unit into 0.
void AppOpenAdManager::TrackAdRevenue(const AdValue& value) {
  Service<platform::Attribution>().TrackAdRevenue({.source = platform::AdRevenue::Source::AppOpen,
                                                   .revenue = static_cast<float>(value.micros) / 1'000'000,
                                                   .currency = value.currency});
}
