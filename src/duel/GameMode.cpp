/*
 * Builds the callbacks that lead from a finished fight to the main menu. PlanWin and PlanLoss
 * settle the route at once through PlanWayToMenu, which reads the level sum and draws the gift's
 * contents on the spot; what they return merely opens the popups later. A change of level in
 * between therefore does not alter the route.
 */
#include "duel/GameMode.h"

#include "data/DataManager.h"
#include "data/keys/SceneKeys.h"
#include "meta/screens/PopupLose.h"
#include "meta/screens/PopupLuckyGift.h"
#include "meta/screens/PopupWin.h"
#include "services/GameManager.h"

bool GameMode::IsShowPopupLuckyReward(int level, bool isWin, bool& isClaimVideo,
                                      std::vector<RewardInfo>& lstRewardInfo) {
  constexpr int kLevelsBetweenGifts = 5;
  constexpr int kItemsInGift = 2;

  lstRewardInfo.clear();
  isClaimVideo = true;
  // A win at level sum 10 brings a gift, one at 11 does not.
  if (level % kLevelsBetweenGifts != 0 || !isWin) {
    return false;
  }
  lstRewardInfo = DataManager::Instance().GameMaterials().GetRandomItemMissingLuckyGift(kItemsInGift);
  return true;
}

Callback GameMode::PlanWin(ModeType mode) {
  const Callback close = [leave = PlanWayToMenu()] {
    leave();
    PassFightLesson();
  };
  return [mode, close] { PopupWin::Show(mode, close); };
}

Callback GameMode::PlanLoss(ModeType mode) {
  return [mode, close = PlanWayToMenu()] { PopupLose::Show(mode, close); };
}

void GameMode::PassFightLesson() {
  TutorialPrefs& tutorial = DataManager::Instance().TutorialPrefs();
  // The state moves on from this one lesson alone, so a later win cannot throw the tutorial back.
  if (tutorial.IsTutorial(TutState::GameRagdoll)) {
    tutorial.saveState = TutState::MergeItemAndHero;
    tutorial.SaveTutorial();
  }
}

Callback GameMode::PlanWayToMenu() {
  Callback loadMenu = [] { GameManager::Instance().LoadScene(SceneKeys::MainMenu, true); };
  bool isClaimVideo = false;
  std::vector<RewardInfo> rewards;
  if (!IsShowPopupLuckyReward(DataManager::Instance().GameInfoPrefs().LevelSum(), true, isClaimVideo,
                              rewards)) {
    return loadMenu;
  }
  return [=] { PopupLuckyGift::Show(rewards, isClaimVideo, loadMenu); };
}
