/*
 * Hands out the booster and closes the popup. Both claims end in Grant, which stores the time,
 * announces the change and only then closes, so the caller's callback finds the booster already
 * set.
 */
#include "meta/booster/PopupStoneLucky.h"

#include "data/DataManager.h"
#include "framework/events/GameEvents.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"

void PopupStoneLucky::Show(Callback onComplete) {
  Open([&](PopupStoneLucky& popup) { popup.onComplete = std::move(onComplete); });
}

void PopupStoneLucky::Init() {
  Popup::Init();
  AnalyticsManager::Instance().LogEventPlus_open_popup(AnalyticsManager::stone);
}

void PopupStoneLucky::ButtonVideo() {
  const auto reward = [this] {
    // With the preset 300 seconds this grants 1500.
    Grant(kVideoFactor * time_);
    AnalyticsManager::Instance().LogEventPlus_video_stone_lucky();
  };
  GameManager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID(), WhileAlive(reward));
}

void PopupStoneLucky::ButtonClose() {
  // The callback is read after this call, so the popup object must outlive it.
  Dismiss();
  CallIfSet(onComplete);
}

void PopupStoneLucky::Grant(int seconds) {
  DataManager::Instance().StoneLuckyPrefs().SetTimeEnd(seconds);
  Server::Get<OnTimeStoneLuckyChanged>().Dispatch(true);
  ButtonClose();
}
