/*
 * Offers an item for a rewarded video. `Show` stores the item and callback for `Init` to present;
 * the reward leads to `Claim`, which unlocks the item and dismisses the popup.
 */
#include "meta/unlock/PopupClaimItem.h"

#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/GameManager.h"

void PopupClaimItem::Show(MaterialPtr materialPrefs, Callback onUnlockComplete) {
  Open([&](PopupClaimItem& popup) {
    popup.materialPrefs = std::move(materialPrefs);
    popup.onUnlockComplete = std::move(onUnlockComplete);
  });
}

void PopupClaimItem::Dismiss() {
  // The callback runs while the popup is still open, and after a plain dismissal as well as after
  // a claim.
  if (const Ref<PopupClaimItem> open = Instance()) {
    CallIfSet(open->onUnlockComplete);
  }
  Popup::Dismiss();
}

void PopupClaimItem::Init() {
  Popup::Init();
  Present(*this);
}

void PopupClaimItem::ButtonClaimVideo() {
  const auto reward = [this] {
    Claim(kVideoUnits);
    AnalyticsManager::Instance().LogEventPlus_video_other();
  };
  GameManager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID(), WhileAlive(reward));
}

void PopupClaimItem::Claim(int units) {
  // Replaces the item's number and doesn't add to it.
  materialPrefs->number = units;
  materialPrefs->Unlock();
  AudioManager::Instance().PLayAudio_MergeSuccess();
  Dismiss();
}
