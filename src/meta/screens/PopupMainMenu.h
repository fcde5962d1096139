#pragma once

#include "framework/popups/Popup.h"

class HeroMerger;
class Inventory;
class LevelProgress;
class Time_StoneLucky;

/// The hub between fights. It holds the merge board and the inventory, and on entry starts the lesson that is
/// due or makes the day's offers.
class PopupMainMenu : public Popup<PopupMainMenu> {
public:
  void ButtonPlay();
  void ButtonStoneLucky();
  void ButtonTesting();

  /// Points at the hero tab, in the lesson that merges items with a hero.
  void ShowTutorialMergeItemAndHero_ClickTab();

  Ref<Inventory> inventory;
  Ref<HeroMerger> heroMerger;
  Ref<SceneObject> objSetting;  ///< Shown only in testing mode.
  Ref<SceneObject> objButtonPlay;
  Ref<SceneObject> objButtonMergeIt;
  Ref<SceneObject> objButtonMaterialTab;
  Ref<SceneObject> objButtonHeroTab;
  Ref<LevelProgress> levelProgress;
  Ref<Time_StoneLucky> time_StoneLucky;

private:
  void Init() override;
  void OnActiveInHierarchy() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void UpdateUI();
  /// Returns what stands on the board to the inventory.
  void ClearBoard();
  void Enter();
  static void CheckRefreshTutorialMergeHero();
  void ShowTutorialMergeHero();
  void PointAtHeroTab();

  // The chain of offers. Each link runs `next` when it is done.
  static void OnPopupRating(const Callback& next);
  void OnPopupClaimItem(const Callback& next);
  static void OnPopupComeback(const Callback& next) { CallIfSet(next); }
  static void OnPopupStoneLucky(const Callback& next) { CallIfSet(next); }

  void OnTimeStoneLuckyChanged(bool value);
  void OnShowHandSuggestMainMenu(bool isShow);
  /// What an idle player on the item tab should tap next, if anything.
  Ref<SceneObject> SuggestOnMaterialTab() const;
};
