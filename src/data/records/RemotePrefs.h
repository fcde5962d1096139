/*
 * Holds remote-configuration values as plain integers that can be saved and loaded. The advert
 * cool-downs also have to reach the advert manager: loading does that after a repair, while an
 * object built from fetched values does nothing until ApplyCoolDowns is called on it.
 */
#pragma once

#include "data/records/BasePrefs.h"

/// The last remote-configuration values, each named as its remote key.
class RemotePrefs : public Tarvic::Framework::BasePrefs {
public:
  // Seconds of advert cool-down.
  static constexpr int kDefaultDelay = 60;
  static constexpr int kDefaultDelayMerge = 30;
  static constexpr int kDefaultDelayWinLose = 15;

  RemotePrefs() = default;
  // Takes the values unrepaired, so a cool-down of 0 stays 0 until OnLoad runs. All seven
  // parameters are of type int, so the compiler does not notice two that are swapped; keep to the
  // order of the fields.
  RemotePrefs(int is_test_notification, int time_delay_show_interstitial,
              int time_delay_show_interstitial_merge, int time_delay_show_interstitial_win_lose,
              int ab_testing_ragdoll_vs_spider, int ab_testing_unlock_all_item,
              int ab_testing_show_ads_level_1)
      : is_test_notification(is_test_notification),
        time_delay_show_interstitial(time_delay_show_interstitial),
        time_delay_show_interstitial_merge(time_delay_show_interstitial_merge),
        time_delay_show_interstitial_win_lose(time_delay_show_interstitial_win_lose),
        ab_testing_ragdoll_vs_spider(ab_testing_ragdoll_vs_spider),
        ab_testing_unlock_all_item(ab_testing_unlock_all_item),
        ab_testing_show_ads_level_1(ab_testing_show_ads_level_1) {}

  int is_test_notification = 0;
  // The cool-downs start at the same constants that OnLoad falls back to, so a default-built
  // record passes its repair unchanged.
  int time_delay_show_interstitial = kDefaultDelay;
  int time_delay_show_interstitial_merge = kDefaultDelayMerge;
  int time_delay_show_interstitial_win_lose = kDefaultDelayWinLose;
  int ab_testing_ragdoll_vs_spider = 0;
  int ab_testing_unlock_all_item = 0;
  int ab_testing_show_ads_level_1 = 0;

  /// Repairs the three cool-downs and hands them to the advert manager.
  void OnLoad() override;
  /// Hands them over as they are.
  void ApplyCoolDowns() const;

  // A visitor sees only what is listed here, so a new field needs its own line. `self` is deduced,
  // which lets one list serve both const and mutable objects.
  static void Members(auto& self, auto&& visit) {
    visit("is_test_notification", self.is_test_notification);
    visit("time_delay_show_interstitial", self.time_delay_show_interstitial);
    visit("time_delay_show_interstitial_merge", self.time_delay_show_interstitial_merge);
    visit("time_delay_show_interstitial_win_lose", self.time_delay_show_interstitial_win_lose);
    visit("ab_testing_ragdoll_vs_spider", self.ab_testing_ragdoll_vs_spider);
    visit("ab_testing_unlock_all_item", self.ab_testing_unlock_all_item);
    visit("ab_testing_show_ads_level_1", self.ab_testing_show_ads_level_1);
  }
};
