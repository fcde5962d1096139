/*
 * Answers a request for a video with the reward popup, passing the callback along, and looks up
 * the network's key.
 */
#include "services/AdsManager.h"

#include "platform/AdAccount.h"
#include "services/popups/PopupAdsReward.h"

void AdsManager::ShowRewardedAd(std::string adType, Callback onWatched) {
  PopupAdsReward::Show(std::move(adType), std::move(onWatched));
}

const std::string& AdsManager::AppKey() const {
  return Service<platform::AdAccount>().secondNetworkKey;
}
