#include "duel/GameMode.h"

#include "data/DataManager.h"

bool GameMode::IsShowPopupLuckyReward(int level, bool isWin, bool& isClaimVideo,
                                      std::vector<RewardInfo>& lstRewardInfo) {
  constexpr int kLevelsBetweenGifts = 5;
  constexpr int kItemsInGift = 2;

  lstRewardInfo.clear();
  isClaimVideo = true;
  if (level % kLevelsBetweenGifts != 0 || !isWin) {
    return false;
  }
  lstRewardInfo = DataManager::Instance().GameMaterials().GetRandomItemMissingLuckyGift(kItemsInGift);
  return true;
}
