/*
 * Switches a rope level's screen from what it offers before the start to what it shows in the
 * fight. `Show` stores the level and the callbacks in the popup, `Init` needs that level for the
 * title and the choice of panels, and the tap switches the panels before it calls `onStartGame`.
 */
#include "spider/screens/PopupGamePlaySpider.h"

#include <fmt/format.h>

#include "data/keys/LocalizeKeys.h"
#include "duel/screens/UpgradeWidgets.h"
#include "engine/ui/Label.h"

void PopupGamePlaySpider::Show(int level, Callback onUpgradeSuccess, Callback onStartGame) {
  Open([&](PopupGamePlaySpider& popup) {
    popup.level = level;
    popup.onUpgradeSuccess = std::move(onUpgradeSuccess);
    popup.onStartGame = std::move(onStartGame);
  });
}

void PopupGamePlaySpider::ButtonTapToPlay() {
  UpdateUI(false);
  CallIfSet(onStartGame);
}

void PopupGamePlaySpider::Init() {
  BasePopup::Init();
  txtLevel->SetText(fmt::format(LocalizeKeys::level, level));
  UpdateUI(true);
}

void PopupGamePlaySpider::UpdateUI(bool upgrade) {
  // Level 3 opens with `objUpgrade` alone, level 2 with `objGame` and `objTutorial`; after the tap
  // both show just `objGame`.
  const bool sellsUpgrades = upgrade && !IsTutorial();
  objUpgrade->SetActive(sellsUpgrades);
  objGame->SetActive(!sellsUpgrades);
  objTutorial->SetActive(upgrade && IsTutorial());
  if (sellsUpgrades) {
    Atk_Upgrade_Ragdoll->Init(ModeType::Spider, onUpgradeSuccess);
    HP_Upgrade_Ragdoll->Init(ModeType::Spider, onUpgradeSuccess);
  }
}
