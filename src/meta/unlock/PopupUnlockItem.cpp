/*
 * Fills a popup that says when an item comes free and can unlock it early for a rewarded video.
 * Show stores the row, the item and the callback in the popup; Init reads the row, which has to be
 * set by then.
 */
#include "meta/unlock/PopupUnlockItem.h"

#include "data/DataManager.h"
#include "data/keys/LocalizeKeys.h"
#include "data/tables/DB_Hero.h"
#include "engine/ui/Label.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/GameManager.h"

void PopupUnlockItem::Show(const DB_Hero_Model& db_hero_model, MaterialPtr materialPrefs,
                           Callback onUnlockComplete) {
  Open([&](PopupUnlockItem& popup) {
    popup.DB_Hero_Model_ = &db_hero_model;
    popup.materialPrefs = std::move(materialPrefs);
    popup.onUnlockComplete = std::move(onUnlockComplete);
  });
}

void PopupUnlockItem::Init() {
  Popup::Init();
  Present(*this);
  const DB_Hero_Model& row = *DB_Hero_Model_;
  // The day may have passed without the item being claimed.
  const int daysLeft = std::max(SaturatingSub(row.dayUnlock, DataManager::Instance().DayPrefs().day), 0);
  // A day goes before a level when the row has both. With dayUnlock 7, day 5 gives 2 and day 9
  // gives 0.
  txtUnlockDescription->SetText(row.dayUnlock > 0 ? fmt::format(LocalizeKeys::unlockIn, daysLeft)
                                                  : fmt::format(LocalizeKeys::unlockLevel, row.levelUnlock));
  // With neither a day nor a level there is nothing to tell.
  txtUnlockDescription->object().SetActive(row.dayUnlock > 0 || row.levelUnlock > 0);
}

void PopupUnlockItem::ButtonUnlockNow() {
  const auto reward = [this] {
    materialPrefs->Unlock();
    // Runs after the unlock, while the popup is still open.
    CallIfSet(onUnlockComplete);
    AudioManager::Instance().PLayAudio_MergeSuccess();
    Dismiss();
    AnalyticsManager::Instance().LogEventPlus_video_other();
  };
  GameManager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID(), WhileAlive(reward));
}
