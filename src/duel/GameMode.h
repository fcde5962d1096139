#pragma once

#include <vector>

#include "data/records/RewardInfo.h"
#include "framework/Prelude.h"

/// What the controllers of the two fight modes share.
class GameMode : public Behaviour {
protected:
  /// Whether a fight at that level sum ends with a lucky gift, and if so what is in it.
  static bool IsShowPopupLuckyReward(int level, bool isWin, bool& isClaimVideo,
                                     std::vector<RewardInfo>& lstRewardInfo);
};
