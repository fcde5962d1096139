/*
 * Passes the saved advert cool-downs on to the advert manager. Loading first replaces each one
 * that is 0 or less with its default, and only then copies them over, so the manager gets the
 * repaired values.
 */
#include "data/records/RemotePrefs.h"

#include "services/AdMediationManager.h"

namespace {

void RepairDelay(int& delay, int fallback) {
  if (delay <= 0) {
    delay = fallback;
  }
}

}  // namespace

void RemotePrefs::OnLoad() {
  RepairDelay(time_delay_show_interstitial, kDefaultDelay);
  RepairDelay(time_delay_show_interstitial_merge, kDefaultDelayMerge);
  RepairDelay(time_delay_show_interstitial_win_lose, kDefaultDelayWinLose);
  ApplyCoolDowns();
}

void RemotePrefs::ApplyCoolDowns() const {
  AdMediationManager& adverts = AdMediationManager::Instance();
  adverts.maxTimeShowPopup = static_cast<float>(time_delay_show_interstitial);
  adverts.maxTimeShowPopupMerge = static_cast<float>(time_delay_show_interstitial_merge);
  adverts.maxTimeShowPopupWinLose = static_cast<float>(time_delay_show_interstitial_win_lose);
}
