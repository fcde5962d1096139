#include "data/records/RemotePrefs.h"

namespace {

float RepairDelay(int& delay, int fallback) {
  if (delay <= 0) {
    delay = fallback;
  }
  return static_cast<float>(delay);
}

}  // namespace

void RemotePrefs::OnLoad() {
  RepairDelay(time_delay_show_interstitial, kDefaultDelay);
  RepairDelay(time_delay_show_interstitial_merge, kDefaultDelayMerge);
  RepairDelay(time_delay_show_interstitial_win_lose, kDefaultDelayWinLose);
}
