/*
 * Runs the mediation SDK from start-up to the close of each advert. The first frame starts the
 * SDK; its answer installs the event listener and requests the banner, the first interstitial and
 * the first rewarded video. From then on events drive the work: a failed load is retried after a
 * growing wait, and a closed advert is loaded again. Both full-screen formats share one close
 * callback, one `adsIsShowing` flag and one cool-down clock, while each has its own retry counter.
 */
#include "services/AdMediationManager.h"

#include "platform/Attribution.h"
#include "services/OnMainThread.h"
#include "services/popups/PopupNotification.h"

using platform::AdEvent;
using platform::AdFormat;

namespace {

constexpr int kMaxRetryExponent = 6;
constexpr float kAfterglowSeconds = 5;

platform::AdMediation& Sdk() {
  return Service<platform::AdMediation>();
}

}  // namespace

void AdMediationManager::OnFirstFrame() {
  adsIsShowing = false;
  sdkKey = Service<platform::AdAccount>().mediationKey;
  Sdk().Initialize(sdkKey, OnMainThread(this, &AdMediationManager::OnSdkInitialized));
  // The clock starts at launch, so even the first interstitial has to wait out a full cool-down.
  ResetTimeShowPopup();
}

void AdMediationManager::OnDestroy() {
  // The listener exists only once the SDK has answered, so an object destroyed earlier has nothing
  // to take back.
  if (isSubscribed) {
    Sdk().SetListener(nullptr);
  }
}

void AdMediationManager::OnSdkInitialized() {
  // Installed before the loads below, so that their results find a listener.
  Sdk().SetListener(OnMainThread(this, &AdMediationManager::OnAdEvent));
  isSubscribed = true;
  InitializeBannerAds(AdUnitKeys::bannerID());
  Sdk().Load(AdFormat::Interstitial, AdUnitKeys::interstitialID());
  Sdk().Load(AdFormat::Rewarded, AdUnitKeys::rewardedID());
}

void AdMediationManager::InitializeBannerAds(const std::string& adUnitId) {
  Sdk().CreateBanner(adUnitId, bannerColor);
}

void AdMediationManager::ShowBanner(const std::string& adUnitId) {
  Sdk().SetBannerVisible(adUnitId, true);
}

void AdMediationManager::HideBanner(const std::string& adUnitId) {
  Sdk().SetBannerVisible(adUnitId, false);
}

void AdMediationManager::ShowInterstitialAd(const std::string& adUnitId, Callback onClosed) {
  onComplete = std::move(onClosed);
  if (InterstitialAvailable(adUnitId)) {
    Present(AdFormat::Interstitial, adUnitId);
  }
}

void AdMediationManager::ShowRewardedAd(const std::string& adUnitId, Callback onClosed) {
  onComplete = std::move(onClosed);
  if (RewardedAvailable(adUnitId)) {
    Present(AdFormat::Rewarded, adUnitId);
  } else {
    PopupNotification::Show(kNoVideoText);
  }
}

void AdMediationManager::Present(AdFormat format, const std::string& adUnitId) {
  Sdk().Show(format, adUnitId);
  adsIsShowing = true;
  // An advert opened within 5 s of the last one would otherwise lose its `adsIsShowing` to the
  // earlier timer while still on screen.
  afterglow.Stop();
}

bool AdMediationManager::InterstitialAvailable(const std::string& adUnitId) const {
  return Sdk().IsReady(AdFormat::Interstitial, adUnitId);
}

bool AdMediationManager::RewardedAvailable(const std::string& adUnitId) const {
  return Sdk().IsReady(AdFormat::Rewarded, adUnitId);
}

// A refusal leaves the clock alone. For example, 20 s after the last restart the 15 s gate passes
// and the 30 s gate does not; once the first has passed, the second needs 30 s more.
bool AdMediationManager::PassGate(const std::string& adUnitId, float coolDown) {
  if (!InterstitialAvailable(adUnitId) || Time::RealNow() - currentTime < coolDown) {
    return false;
  }
  ResetTimeShowPopup();
  return true;
}

// Revenue is sorted out first because it is reported for every format. Other events matter just
// for the two full-screen formats.
void AdMediationManager::OnAdEvent(const AdEvent& event) {
  if (event.kind == AdEvent::Kind::RevenuePaid) {
    OnAdRevenuePaidEvent(event);
  } else if (event.format == AdFormat::Interstitial) {
    OnFullScreenAdEvent(event, retryAttemptInterstitial);
  } else if (event.format == AdFormat::Rewarded) {
    OnFullScreenAdEvent(event, retryAttemptRewarded);
  }
}

// `retryAttempt` is the counter of the event's own format, so failures of one do not lengthen the
// waits of the other.
void AdMediationManager::OnFullScreenAdEvent(const AdEvent& event, int& retryAttempt) {
  const auto reload = [format = event.format, unit = event.unit] { Sdk().Load(format, unit); };
  switch (event.kind) {
    case AdEvent::Kind::Loaded:
      retryAttempt = 0;
      break;
    case AdEvent::Kind::LoadFailed:
      ++retryAttempt;
      // The wait doubles with each failure in a row: 2 s, 4 s, 8 s and so on up to 64 s, where the
      // capped exponent holds it. A successful load brings it back to 2 s.
      Delay(static_cast<float>(1 << std::min(retryAttempt, kMaxRetryExponent)), reload);
      break;
    case AdEvent::Kind::DisplayFailed:
      reload();
      break;
    case AdEvent::Kind::Hidden:
      reload();
      OnAdHidden();
      break;
    default:  // Also `RewardReceived`: a video pays when it closes.
      break;
  }
}

// Restarting the clock here makes the cool-down count from the close, not from the moment the gate
// let the advert through. The callback slot is emptied before the call, so a callback that shows
// another advert can store its own without losing it.
void AdMediationManager::OnAdHidden() {
  ResetTimeShowPopup();
  afterglow = Delay(kAfterglowSeconds, [this] { adsIsShowing = false; });
  // Last, since it may ask for another advert.
  CallIfSet(std::exchange(onComplete, nullptr));
}

void AdMediationManager::OnAdRevenuePaidEvent(const AdEvent& event) {
  TrackAdRevenue(event);
}

void AdMediationManager::TrackAdRevenue(const AdEvent& event) {
  Service<platform::Attribution>().TrackAdRevenue({.source = platform::AdRevenue::Source::Mediation,
                                                   .revenue = event.revenue,
                                                   .currency = "USD",
                                                   .network = event.network,
                                                   .unit = event.unit,
                                                   .placement = event.placement});
}
