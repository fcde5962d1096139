#include "meta/inventory/InventoryCell.h"

#include "data/DataManager.h"
#include "meta/tutorial/Lessons.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"

void InventoryCell::Bind(int index, MaterialPtr entry, ClickCallback callback) {
  id = index;
  materialPrefs = std::move(entry);
  onClick = std::move(callback);
}

bool InventoryCell::MoveToBoard() {
  // A copy, since the click may bind this cell to another entry.
  const MaterialPtr entry = materialPrefs;
  if (!DataManager::Instance().GameMaterials().AddMaterialMerged(entry, 1)) {
    return false;
  }
  CallIfSet(onClick, entry, id);
  return true;
}

void InventoryCell::OfferInterstitial() {
  // The gate comes first: it restarts the advert clock even while the tutorial holds the advert back.
  if (AdMediationManager::Instance().IsShowPopup(AdUnitKeys::interstitialID()) && IsLesson(TutState::Done)) {
    GameManager::Instance().ShowInterstitialAd_HaveLoading(AdUnitKeys::interstitialID(), [] {
      AnalyticsManager::Instance().LogEventPlus_ShowInterstitial_ClickItem();
    });
  }
}
