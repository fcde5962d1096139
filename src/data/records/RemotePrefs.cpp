#include "data/records/RemotePrefs.h"

#include "services/AdMediationManager.h"

namespace {

float RepairDelay(int& delay, int fallback) {
  if (delay <= 0) {
    delay = fallback;
  }
  return static_cast<float>(delay);
}

}  // namespace

void RemotePrefs::OnLoad() {
  const float general = RepairDelay(time_delay_show_interstitial, kDefaultDelay);
  const float merge = RepairDelay(time_delay_show_interstitial_merge, kDefaultDelayMerge);
  const float winLose = RepairDelay(time_delay_show_interstitial_win_lose, kDefaultDelayWinLose);

  AdMediationManager& adverts = AdMediationManager::Instance();
  adverts.maxTimeShowPopup = general;
  adverts.maxTimeShowPopupMerge = merge;
  adverts.maxTimeShowPopupWinLose = winLose;
}
