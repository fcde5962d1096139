/*
 * Works out the terms of the next level, shows them and sells it. The base class holds the whole
 * flow: `UpdateUI` gets the figures from the subclass through `NextTerms` and shows either the
 * gold or the video object, and both buttons lead to `Upgrade`. The HP and attack subclasses
 * supply only the figures, the step that raises the level and the analytics event.
 */
#include "duel/screens/UpgradeWidgets.h"

#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "data/keys/LocalizeKeys.h"
#include "data/keys/StringKeys.h"
#include "engine/core/Saturate.h"
#include "engine/ui/Label.h"
#include "framework/events/GameEvents.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/GameManager.h"

namespace {

GameMaterialsPrefs& Materials() {
  return DataManager::Instance().GameMaterials();
}

}  // namespace

void UpgradeWidget::Init(ModeType mode, Callback onUpgradeSuccess) {
  modeType = mode;
  this->onUpgradeSuccess = std::move(onUpgradeSuccess);
  UpdateUI();
}

void UpgradeWidget::OnActivate() {
  // Gold can change elsewhere while the widget is on screen, and that can switch it between gold
  // and video.
  Server::Get<::OnGoldChanged>().AddListener(this, &UpgradeWidget::OnGoldChanged);
}

void UpgradeWidget::OnDeactivate() {
  Server::Get<::OnGoldChanged>().RemoveListener(this, &UpgradeWidget::OnGoldChanged);
}

void UpgradeWidget::UpdateUI() {
  // Has to come before `NextTerms`, which reads the gain and the price from this row.
  DB_Player_Model = &DataConnector::Instance().DB_Player->GetModel(modeType);
  const Terms terms = NextTerms();
  const int nextLevel = SaturatingAdd(terms.level, 1);
  // The price grows with the level: with 3 levels bought and 50 gold per level, level 4 costs 200.
  // Saturating arithmetic holds a huge price at the limit, where plain `int` arithmetic would
  // overflow.
  price = SaturatingMul(terms.goldPerLevel, nextLevel);
  txtCurrentPoint->SetText(fmt::format(StringKeys::power, terms.bonus));
  txtLevelPoint->SetText(fmt::format(LocalizeKeys::levelUpgrade, terms.gainPerLevel, nextLevel));
  txtPrice->SetText(std::to_string(price));

  const bool canPay = DataManager::Instance().GameCurrencyPrefs().gold >= price;
  objGold->SetActive(canPay);
  objVideo->SetActive(!canPay);
}

void UpgradeWidget::ButtonUpgradeGold() {
  // Charges the price that `UpdateUI` last worked out and showed. If the gold is refused, the
  // level stays as it is.
  if (DataManager::Instance().GameCurrencyPrefs().SubGold(price)) {
    Upgrade();
  }
}

void UpgradeWidget::ButtonUpgradeVideo() {
  const auto reward = [this] {
    Upgrade();
    ReportVideo();
  };
  GameManager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID(), WhileAlive(reward));
}

void UpgradeWidget::Upgrade() {
  // The level goes up first, so that both the callback and the redraw find the new one.
  RaiseLevel();
  CallIfSet(onUpgradeSuccess);
  UpdateUI();
  AudioManager::Instance().PLayAudio_Upgrade();
}

UpgradeWidget::Terms HP_Upgrade_Ragdoll::NextTerms() const {
  return {Materials().LevelHP(modeType), Materials().GetHPBonus(modeType), DB_Player_Model->levelUpHP,
          DB_Player_Model->hp_level_gold};
}

void HP_Upgrade_Ragdoll::RaiseLevel() {
  Materials().UpgradeHP(modeType);
}

void HP_Upgrade_Ragdoll::ReportVideo() const {
  AnalyticsManager::Instance().LogEventPlus_video_ragdoll_up_hp();
}

UpgradeWidget::Terms Atk_Upgrade_Ragdoll::NextTerms() const {
  return {Materials().LevelAtk(modeType), Materials().GetAtkBonus(modeType), DB_Player_Model->levelUpAtk,
          DB_Player_Model->atk_level_gold};
}

void Atk_Upgrade_Ragdoll::RaiseLevel() {
  Materials().UpdateAtk(modeType);
}

void Atk_Upgrade_Ragdoll::ReportVideo() const {
  AnalyticsManager::Instance().LogEventPlus_video_ragdoll_up_atk();
}
