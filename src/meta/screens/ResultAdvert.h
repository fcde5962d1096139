#pragma once

#include "services/AdMediationManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"

/// Shows the interstitial that follows a fight, if its cool-down is over. `report` is sent when it closes.
inline void OfferResultInterstitial(void (AnalyticsManager::*report)()) {
  const std::string& unit = AdUnitKeys::interstitialID();
  if (AdMediationManager::Instance().IsShowPopupWinLose(unit)) {
    GameManager::Instance().ShowInterstitialAd(unit, [report] { (AnalyticsManager::Instance().*report)(); });
  }
}
