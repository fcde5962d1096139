#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/util/Singleton.h"
#include "platform/AppOpenAds.h"

/// Keeps one app-open advert loaded, from the best tier that has one, and shows it on each return to the
/// foreground. The start scene offers the first.
class AppOpenAdManager : public SingletonDontDestroy<AppOpenAdManager> {
public:
  std::vector<std::string> appOpenAdsIDs;  ///< One unit for each tier, in the order they are tried.
  platform::ScreenOrientation screenOrientation = platform::ScreenOrientation::Portrait;
  int maxTimesLoadOpenAds = 3;  ///< Tries for each unit.

  // Both are raised on the main thread.
  HandlerChain<> OnAppOpenAdsClosed;
  HandlerChain<> OnAppOpenAdsLoaded;

  /// `onComplete` runs right after the request to show, and not at all when there is nothing to show.
  void ShowAdIfAvailable(const Callback& onComplete = {});
  /// An advert is held and is less than four hours old. An older one is not replaced.
  bool IsAdAvailable() const;

  /// Loads from the current unit, if any is left; with `isResetID` from the first.
  void OnLoadAds(bool isResetID);
  bool GetOpenAdsID(std::string& id) const;
  void LoadAd(const std::string& appOpenAdsID);
  void AppOpenAdsLoadFailed();
  void AppOpenAdsLoaded() { OnAppOpenAdsLoaded(); }

private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void OnLoadFinished(std::shared_ptr<platform::AppOpenAd> loaded, const std::string& error);
  void ReportExhaustedTier() const;
  void OnAppStateChanged(platform::AppState state);
  void HandleAdDidPresentFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent(const std::string& reason);
  void HandleAdDidRecordImpression();
  void HandleAdDidDismissFullScreenContent();
  void HandlePaidEvent(const std::optional<platform::AdValue>& value);
  void TrackAdRevenue(const platform::AdValue& value);

  int currentTimesLoadOpenAds = 0;  ///< Failed tries of the current unit.
  size_t currentAppOpenAdsID = 0;
  std::shared_ptr<platform::AppOpenAd> ad;
  bool isShowingAd = false;
  DateTime loadTime;
  bool isSubscribed = false;
};
