/*
 * Shows one kind of item as locked, run out or in stock, and turns a tap into the unlock popup, a
 * move to the board or a rewarded video. The look is derived from materialPrefs, so the callbacks
 * that change the count end in a call of UpdateUI_Number. The booster's event is heard only while
 * the cell is active.
 */
#include "meta/inventory/ItemMaterial.h"

#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "data/keys/LocalizeKeys.h"
#include "data/keys/StringKeys.h"
#include "engine/ui/Label.h"
#include "framework/events/GameEvents.h"
#include "meta/preview/ItemUILoader.h"
#include "meta/unlock/PopupUnlockItem.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"

namespace {

bool IsBoosterRunning() {
  return DataManager::Instance().StoneLuckyPrefs().IsStoneLuckyAvailable();
}

bool HasRunOut(const MaterialPrefs& entry) {
  return entry.Unlocked() && entry.number <= 0;
}

// The day goes before the level: a dayUnlock of 6 reads as day 7, while 0 falls back to
// levelUnlock.
std::string UnlockCondition(const DB_Hero_Model& row) {
  // The day counter starts at 0, and players count from 1.
  return row.dayUnlock > 0 ? fmt::format(LocalizeKeys::unlockDay, SaturatingAdd(row.dayUnlock, 1))
                           : fmt::format(LocalizeKeys::unlockLevel, row.levelUnlock);
}

}  // namespace

void ItemMaterial::OnActivate() {
  Server::Get<::OnTimeStoneLuckyChanged>().AddListener(this, &ItemMaterial::OnTimeStoneLuckyChanged);
}

void ItemMaterial::OnDeactivate() {
  Server::Get<::OnTimeStoneLuckyChanged>().RemoveListener(this, &ItemMaterial::OnTimeStoneLuckyChanged);
}

void ItemMaterial::Init(int index, MaterialPtr entry, ClickCallback callback) {
  Bind(index, std::move(entry), std::move(callback));
  // Must be set before UpdateUI, which reads the row for the text of a locked entry.
  DB_Hero_Model_ = &DataConnector::Instance().DB_Hero()->GetModel(materialPrefs->heroID);
  UpdateUI();
}

void ItemMaterial::UpdateUI() {
  UpdateUI_Number();
  UpdateUIRarity();
  itemUILoader->InitEntry(materialPrefs, imgMaterial, false);
  // Being drawn is enough to set an item as picked, whereas ItemHero waits for the tap.
  materialPrefs->SetPicked();
}

void ItemMaterial::UpdateUI_Number() {
  const bool isOwned = materialPrefs->Unlocked();
  const bool isInStock = isOwned && materialPrefs->number > 0;
  objLock->SetActive(!isOwned);
  objVideo->SetActive(HasRunOut(*materialPrefs));
  objMask->SetActive(!isInStock);
  objNumber->SetActive(isInStock);
  if (isInStock) {
    txtNumber->SetText(fmt::format(StringKeys::x, materialPrefs->number));
  } else if (!isOwned) {
    txtDayUnlocked->SetText(UnlockCondition(*DB_Hero_Model_));
  }
  // The booster's mark belongs to the video offer, so it follows every change of the count.
  UpdateUI_StoneLucky();
}

void ItemMaterial::UpdateUI_StoneLucky() {
  // The entry is tested first, because the booster's event handler calls this without looking at
  // it.
  objStone->SetActive(materialPrefs && HasRunOut(*materialPrefs) && IsBoosterRunning());
}

void ItemMaterial::UpdateUIRarity() {
  baseRare->SetActive(materialPrefs->rarityType == RarityType::RARE);
}

void ItemMaterial::OnMaterialChanged() {
  if (materialPrefs) {
    UpdateUI_Number();
  }
}

bool ItemMaterial::OnRemoveFragment(const MaterialPtr& entry) {
  // Compares ids, not pointers, so another object of the same item matches too.
  const bool isOwn = materialPrefs && materialPrefs->id == entry->id;
  if (isOwn) {
    UpdateUI_Number();
  }
  return isOwn;
}

void ItemMaterial::ButtonClick() {
  if (!materialPrefs->Unlocked()) {
    OfferUnlock();
  } else if (MoveToBoard()) {
    UpdateUI_Number();
    OfferInterstitial();
  } else {
    OfferVideo();
  }
}

void ItemMaterial::OfferUnlock() {
  // Holds its own pointer to the entry, since Init may have bound the cell to another one by the
  // time this runs.
  const auto unlocked = [this, entry = materialPrefs] {
    entry->number = 0;
    UpdateUI_Number();
  };
  PopupUnlockItem::Show(*DB_Hero_Model_, materialPrefs, WhileAlive(unlocked));
}

void ItemMaterial::OfferVideo() {
  const auto reward = [this, entry = materialPrefs] {
    // The booster is asked when the reward is paid, not when the video is offered: 2 units if it
    // runs at that moment, otherwise 1.
    entry->AddMaterial(IsBoosterRunning() ? 2 : 1, true);
    UpdateUI_Number();
    AnalyticsManager::Instance().LogEventPlus_video_add_item();
  };
  GameManager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID(), WhileAlive(reward));
}
