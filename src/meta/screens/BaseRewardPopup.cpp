/*
 * Turns a list of rewards into item lines, draws a cell for each line and pays the lines out at
 * most once. Offer clears the settled flag and stores the lines; Settle and SettleByVideo pay from
 * those same lines, so Offer has to run first on each opening.
 */
#include "meta/screens/BaseRewardPopup.h"

#include "data/DataManager.h"
#include "meta/Reveal.h"
#include "meta/screens/ItemReward.h"
#include "services/GameManager.h"

namespace {

constexpr float kLateSeconds = 2;

}  // namespace

void BaseRewardPopup::Init() {
  BasePopup::Init();
  StopAllRoutines();
}

void BaseRewardPopup::Offer(const std::vector<RewardInfo>& rewards) {
  isSettled = false;
  lstMaterialPrefsBonus = GetMaterialBonus(rewards);
  GrowCells(lstItemReward, lstMaterialPrefsBonus.size(), itemRewardTemplate, content);
  ShowCells(lstItemReward, lstMaterialPrefsBonus.size(), [this](ItemReward& cell, int index) {
    const MaterialPrefsReward& line = lstMaterialPrefsBonus[index];
    cell.Init(index, line.materialPrefs, line.number);
  });
}

bool BaseRewardPopup::Settle(int times) {
  // The flag is set before paying, and for 0 as well, so a refusal also blocks a later claim.
  if (std::exchange(isSettled, true)) {
    return false;
  }
  if (times > 0) {
    for (const MaterialPrefsReward& line : lstMaterialPrefsBonus) {
      // The product is formed in 64 bits and then narrowed, since 1,500,000,000 times 2 does not
      // fit a 32-bit int.
      DataManager::Instance().GameMaterials().AddMaterial(line.materialPrefs,
                                                          Saturate<int>(int64_t{line.number} * times));
    }
  }
  return true;
}

void BaseRewardPopup::SettleByVideo(int times, Callback onPaid) {
  if (isSettled) {
    return;
  }
  const auto reward = [this, times, onPaid] {
    // Settle checks again, because the offer may have been settled while the video ran.
    if (Settle(times)) {
      onPaid();
    }
  };
  GameManager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID(), WhileAlive(reward));
}

void BaseRewardPopup::ShowLate(SceneObject& button) {
  button.SetActive(false);
  Delay(kLateSeconds, [&button] { PopIn(button); });
}

std::vector<MaterialPrefsReward> BaseRewardPopup::GetMaterialBonus(const std::vector<RewardInfo>& rewards) {
  const GameMaterialsPrefs& materials = DataManager::Instance().GameMaterials();
  std::vector<MaterialPrefsReward> lines;
  for (const RewardInfo& reward : rewards) {
    if (MaterialPtr entry = materials.GetNewRandomMaterialByCurrencyType(reward.rewardType, reward.number)) {
      lines.push_back({std::move(entry), reward.number});
    }
  }
  return lines;
}
