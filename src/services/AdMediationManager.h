#pragma once

#include <string>

#include "framework/util/Singleton.h"
#include "platform/AdMediation.h"
#include "services/AdUnitKeys.h"

/// Keeps an interstitial and a rewarded video loaded, makes the banner, and holds the one clock that spaces
/// interstitials out. Screens ask it only for the gates; they show adverts through `GameManager`.
class AdMediationManager : public SingletonDontDestroy<AdMediationManager> {
public:
  static constexpr const char* kNoVideoText = "Video not available!";

  Color bannerColor = kBlack;
  bool adsIsShowing = false;  ///< A full-screen advert is up, or closed less than 5 s of game time ago.

  // Cool-downs in real seconds.
  float maxTimeShowPopup = 60;  ///< For clicks in the inventory.
  float maxTimeShowPopupWinLose = 15;
  float maxTimeShowPopupMerge = 30;

  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);

  /// `onClosed` replaces any earlier one, of either format.
  void ShowInterstitialAd(const std::string& adUnitId, Callback onClosed);
  void ShowRewardedAd(const std::string& adUnitId, Callback onClosed);
  bool InterstitialAvailable(const std::string& adUnitId) const;
  bool RewardedAvailable(const std::string& adUnitId) const;

  // The gates: true when an interstitial is ready and the cool-down has run out. A true answer restarts the
  // clock for all three.
  bool IsShowPopup(const std::string& adUnitId) { return PassGate(adUnitId, maxTimeShowPopup); }
  bool IsShowPopupWinLose(const std::string& adUnitId) { return PassGate(adUnitId, maxTimeShowPopupWinLose); }
  bool IsShowPopupMerge(const std::string& adUnitId) { return PassGate(adUnitId, maxTimeShowPopupMerge); }
  void ResetTimeShowPopup() { currentTime = Time::RealNow(); }

private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void OnSdkInitialized();
  void InitializeBannerAds(const std::string& adUnitId);
  void Present(platform::AdFormat format, const std::string& adUnitId);
  void OnAdEvent(const platform::AdEvent& event);
  void OnFullScreenAdEvent(const platform::AdEvent& event, int& retryAttempt);
  void OnAdHidden();
  void OnAdRevenuePaidEvent(const platform::AdEvent& event);
  void TrackAdRevenue(const platform::AdEvent& event);
  bool PassGate(const std::string& adUnitId, float coolDown);

  std::string sdkKey;
  int retryAttemptInterstitial = 0;
  int retryAttemptRewarded = 0;
  Callback onComplete;
  double currentTime = 0;    ///< The real time at which the cool-downs last began.
  RunningRoutine afterglow;  ///< Clears `adsIsShowing`.
  bool isSubscribed = false;
};
