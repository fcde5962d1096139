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

  /// What to do when the result popup is left, won or lost: the lucky gift if one is due, then the main menu.
  /// Ask at the knock-out, before a win raises the level.
  static Callback PlanWayToMenu();
};
