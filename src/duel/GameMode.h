#pragma once

#include <vector>

#include "data/Enums.h"
#include "data/records/RewardInfo.h"
#include "framework/Prelude.h"

/// What the controllers of the two fight modes share.
class GameMode : public Behaviour {
protected:
  /// Whether a fight at that level sum ends with a lucky gift, and if so what is in it.
  static bool IsShowPopupLuckyReward(int level, bool isWin, bool& isClaimVideo,
                                     std::vector<RewardInfo>& lstRewardInfo);

  // Each answers what opens the result popup and leads on from it: to the lucky gift if one is due, then to
  // the main menu. Ask at the knock-out, before a win raises the level.
  static Callback PlanWin(ModeType mode);
  static Callback PlanLoss(ModeType mode);

  /// Moves on from the lesson of the first fight, if that is the one in force.
  static void PassFightLesson();

private:
  static Callback PlanWayToMenu();
};
