#pragma once

#include <string>

#include "framework/util/Singleton.h"

/// Reports what the player does, and reads the remote values once for each launch. Events raised before the
/// service has answered its start-up check are lost; user properties are always sent.
class AnalyticsManager : public SingletonDontDestroy<AnalyticsManager> {
public:
  // For `LogEventPlus_open_popup`.
  static constexpr const char* win = "open_popup_win";
  static constexpr const char* stone = "open_popup_stone";
  static constexpr const char* lucky = "open_popup_lucky";
  static constexpr const char* comeback = "open_popup_comeback";

  HandlerChain<> onRemoteConfigLoaded;  ///< Also raised after a fetch that failed.

  void SetUserProperties_LevelChanged(int level);
  void SetUserProperties_NumberMerged(int num_merge);

  void LogEvent_Tutorial_1(int step);
  void LogEvent_Tutorial_2(int step);
  void LogEvent_Tutorial_3(int step);
  void LogEvent_Tutorial_4(int step);

  void LogEventPlus_ShowInterstitial_Merge() { Send("popup_ads_merge"); }
  void LogEventPlus_ShowInterstitial_Win() { Send("popup_ads_win"); }
  void LogEventPlus_ShowInterstitial_Lose() { Send("popup_ads_lose"); }
  void LogEventPlus_ShowInterstitial_ClickItem() { Send("popup_ads_click_item"); }

  /// `modeType` is 1 for the duel and 2 for the spider mode. Only the first ten levels are reported.
  void LogEventPlus_popup_win(int modeType) { SendResult("popup_win_", modeType); }
  void LogEventPlus_popup_lose(int modeType) { SendResult("popup_lose_", modeType); }

  /// At most once in 3 s of game time.
  void LogEventPlus_video_fail();
  void LogEventPlus_interstitial_fail() { SendAndTrace("popup_ads_load_fail"); }

  void LogEventPlus_video_add_item() { Send("video_add_item"); }
  void LogEventPlus_video_add_slot4() { Send("video_add_slot4"); }
  void LogEventPlus_video_reward_win() { Send("video_reward_win"); }
  void LogEventPlus_video_reward_comeback() { Send("video_reward_comeback"); }
  void LogEventPlus_video_reward_lucky_gift() { Send("video_reward_lucky_gift"); }
  void LogEventPlus_video_ragdoll_up_atk() { Send("video_ragdoll_up_atk"); }
  void LogEventPlus_video_ragdoll_up_hp() { Send("video_ragdoll_up_hp"); }
  void LogEventPlus_video_stone_lucky() { Send("video_stone_lucky"); }
  void LogEventPlus_video_other() { Send("video_other"); }

  void LogEventPlus_open_popup(const std::string& where) { Send(where); }
  void LogEvent_ShowRating() { Send("show_rating"); }
  void LogEvent_clicknotification() { Send("click_notification"); }
  void LogEventPlus_ShowAppOpenAds_High() { Send("fail_high"); }
  void LogEventPlus_ShowAppOpenAds_Medium() { Send("fail_medium"); }
  void LogEventPlus_ShowAppOpenAds_All() { Send("fail_all"); }

private:
  void OnFirstFrame() override;

  void OnDependenciesChecked(bool available, const std::string& status);
  void FetchRemoteConfig();
  void OnFetched(bool succeeded);
  void RefrectProperties();
  Routine DelayCallback(float time, Callback callback) {
    return After(WaitFor::Seconds(time), std::move(callback));
  }

  void Send(const std::string& name) const;
  void SendAndTrace(const std::string& name) const;
  void SendResult(const char* prefix, int modeType) const;

  bool isLogEvent = false;
  bool disableLogEventVideoFail = false;
};
