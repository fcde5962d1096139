#pragma once

#include "duel/screens/UpgradeWidgets.h"
#include "framework/popups/Popup.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// Stays open for the whole duel: first with the upgrades, and after the tap with the skill and the buffs.
class PopupGamePlayRagdoll : public Popup<PopupGamePlayRagdoll> {
public:
  /// `onStartGame` runs again at every later touch; the caller ignores the repeats.
  static void Show(int level, Callback onBuffShield, Callback onBuffPower, Callback onStartGame,
                   Callback onUpgradeSuccess, Callback onClickButtonSkill);

  /// Clears the picture for the knock-out sequence. The screen itself stays open.
  static void FadeOutControls();

  void ButtonClose() { Dismiss(); }
  void ButtonHome();
  void ButtonShield() { OfferBuff(onBuffShield); }
  void ButtonPower() { OfferBuff(onBuffPower); }
  void ButtonTapToPlay();
  void ButtonSkill();

  Ref<Label> txtLevel;
  Ref<SceneObject> objUpgrade;  ///< The view before the tap.
  Ref<SceneObject> objTapToStart;
  Ref<SceneObject> objGame;  ///< The view after it.
  Ref<AlphaGroup> controls;  ///< Over all of that view.
  Ref<SceneObject> objBuffShield;
  Ref<SceneObject> objBuffPower;
  Ref<SceneObject> objTutorial;  ///< Shows how to steer.
  Ref<Button> btnSkill;
  Ref<SceneObject> objSkillActive;
  Ref<SceneObject> objSkillInActive;
  Ref<SceneObject> objNoWeapon;
  Ref<Image> imgSkillBar;
  Ref<Label> txtTimeWeaponCoolDown;
  Ref<SceneObject> objTimeCoolDown;
  Ref<::Atk_Upgrade_Ragdoll> Atk_Upgrade_Ragdoll;
  Ref<::HP_Upgrade_Ragdoll> HP_Upgrade_Ragdoll;

private:
  void Init() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void ShowUpgradeView();
  void ShowFightView();
  void OfferBuff(Callback onBuff);

  void OnShowHandSuggest(bool show);
  void OnShowButtonSkill(bool hasSkill, bool isChicken);
  void OnCoolDownSkill(float secondsLeft);
  void OnCoolDownSkillActive(float fractionLeft);

  int level = 0;
  Callback onBuffShield;
  Callback onBuffPower;
  Callback onStartGame;
  Callback onUpgradeSuccess;
  Callback onClickButtonSkill;
  bool hadWeapon = false;  ///< The player's weapon has a skill.
  bool isChickenWeapon = false;
  RunningRoutine checkNoWeapon;
};
