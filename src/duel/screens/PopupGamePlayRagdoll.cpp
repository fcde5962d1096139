/*
 * Runs the duel's screen in two views, upgrades first and then the fight, though a lesson goes
 * straight to the fight view. `Show` stores the callbacks through which taps, purchases and skill
 * presses reach the duel. News of the skill comes back as events, heard only while the popup is
 * active, and sets the button, its countdown and its bar. `hadWeapon` and `isChickenWeapon` carry
 * the last such news over to the next press.
 */
#include "duel/screens/PopupGamePlayRagdoll.h"

#include "data/DataManager.h"
#include "data/keys/LocalizeKeys.h"
#include "data/keys/SceneKeys.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/GameEvents.h"
#include "meta/tutorial/HandSuggestManager.h"
#include "meta/tutorial/PopupHandSuggest.h"
#include "services/GameManager.h"

namespace {

constexpr float kNoWeaponSeconds = 2;

bool IsLesson() {
  return DataManager::Instance().TutorialPrefs().IsTutorial(TutState::GameRagdoll);
}

}  // namespace

void PopupGamePlayRagdoll::Show(int level, Callback onBuffShield, Callback onBuffPower, Callback onStartGame,
                                Callback onUpgradeSuccess, Callback onClickButtonSkill) {
  // The callbacks must be in place before `Init` runs, as it may hand `onUpgradeSuccess` on to the
  // upgrade panels.
  Open([&](PopupGamePlayRagdoll& popup) {
    popup.level = level;
    popup.onBuffShield = std::move(onBuffShield);
    popup.onBuffPower = std::move(onBuffPower);
    popup.onStartGame = std::move(onStartGame);
    popup.onUpgradeSuccess = std::move(onUpgradeSuccess);
    popup.onClickButtonSkill = std::move(onClickButtonSkill);
  });
}

void PopupGamePlayRagdoll::FadeOutControls() {
  if (const auto screen = Instance()) {
    // Touches stop at once, not when the fade ends; the fade itself ignores slowed game time.
    screen->controls->takesTouches = false;
    TweenFade(*screen->controls, 0, 0.25f).Unscaled();
  }
}

void PopupGamePlayRagdoll::Init() {
  BasePopup::Init();
  if (const auto hints = HandSuggestManager::Instance()) {
    hints->InteractiveToScreen();
  }
  const int savedLevel = DataManager::Instance().GameInfoPrefs().Level(ModeType::Ragdoll);
  txtLevel->SetText(fmt::format(LocalizeKeys::level, savedLevel));
  // Starts from the state without a weapon until an event says otherwise.
  OnShowButtonSkill(false, false);
  objNoWeapon->SetActive(false);
  if (IsLesson()) {
    ShowFightView();
  } else {
    ShowUpgradeView();
  }
}

void PopupGamePlayRagdoll::OnActivate() {
  BasePopup::OnActivate();
  Server::Get<::OnShowButtonSkill>().AddListener(this, &PopupGamePlayRagdoll::OnShowButtonSkill);
  Server::Get<::OnCoolDownSkill>().AddListener(this, &PopupGamePlayRagdoll::OnCoolDownSkill);
  Server::Get<::OnCoolDownSkillActive>().AddListener(this, &PopupGamePlayRagdoll::OnCoolDownSkillActive);
  HandSuggestManager::Subscribe(this, &PopupGamePlayRagdoll::OnShowHandSuggest);
}

void PopupGamePlayRagdoll::OnDeactivate() {
  BasePopup::OnDeactivate();
  // Each subscription made in `OnActivate` needs its counterpart here, or events would still reach
  // a closed popup.
  Server::Get<::OnShowButtonSkill>().RemoveListener(this, &PopupGamePlayRagdoll::OnShowButtonSkill);
  Server::Get<::OnCoolDownSkill>().RemoveListener(this, &PopupGamePlayRagdoll::OnCoolDownSkill);
  Server::Get<::OnCoolDownSkillActive>().RemoveListener(this, &PopupGamePlayRagdoll::OnCoolDownSkillActive);
  HandSuggestManager::Unsubscribe(this, &PopupGamePlayRagdoll::OnShowHandSuggest);
}

void PopupGamePlayRagdoll::ShowUpgradeView() {
  objUpgrade->SetActive(true);
  objGame->SetActive(false);
  // Both panels get a copy of the same callback, so the duel hears of either purchase in the same
  // way.
  Atk_Upgrade_Ragdoll->Init(ModeType::Ragdoll, onUpgradeSuccess);
  HP_Upgrade_Ragdoll->Init(ModeType::Ragdoll, onUpgradeSuccess);
}

void PopupGamePlayRagdoll::ShowFightView() {
  objUpgrade->SetActive(false);
  objGame->SetActive(true);
  objTutorial->SetActive(IsLesson());
}

void PopupGamePlayRagdoll::ButtonTapToPlay() {
  // The view changes before the duel is told, so that anything it triggers finds the fight view in
  // place.
  ShowFightView();
  onStartGame();
}

void PopupGamePlayRagdoll::ButtonHome() {
  GameManager::Instance().LoadScene(SceneKeys::MainMenu, true);
}

void PopupGamePlayRagdoll::OnShowHandSuggest(bool show) {
  const bool isFightView = objGame->IsActiveSelf();
  if (!show) {
    PopupHandSuggest::Dismiss();
    objTutorial->SetActive(false);
    // A lesson has no tap to play: the end of its hint is what starts the fight. In the upgrade
    // view the start is left to `ButtonTapToPlay`.
    if (isFightView) {
      onStartGame();
    }
  } else if (isFightView) {
    objTutorial->SetActive(true);
  } else {
    PopupHandSuggest::Show(*objTapToStart);
  }
}

void PopupGamePlayRagdoll::OfferBuff(Callback onBuff) {
  // Runs only as the ad's reward, so an ad without one leaves both offers up. A reward takes both
  // away, whichever buff was chosen.
  const auto reward = [this, onBuff = std::move(onBuff)] {
    objBuffShield->SetActive(false);
    objBuffPower->SetActive(false);
    onBuff();
  };
  // `WhileAlive` guards the captured `this`, since the popup may be gone by the time the ad ends.
  GameManager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID(), WhileAlive(reward));
}

void PopupGamePlayRagdoll::ButtonSkill() {
  // With a weapon the press casts the skill, with the chicken it does nothing, and with neither it
  // brings up a notice.
  if (hadWeapon) {
    onClickButtonSkill();
  } else if (!isChickenWeapon) {
    objNoWeapon->SetActive(true);
    // Without this, the timer of an earlier press would cut the new notice short: pressed at 0 s
    // and 1.5 s, it would vanish at 2 s instead of 3.5 s.
    checkNoWeapon.Stop();
    checkNoWeapon = Delay(kNoWeaponSeconds, [this] { objNoWeapon->SetActive(false); });
  }
}

void PopupGamePlayRagdoll::OnShowButtonSkill(bool hasSkill, bool isChicken) {
  objSkillActive->SetActive(hasSkill);
  objSkillInActive->SetActive(!hasSkill);
  hadWeapon = hasSkill;
  isChickenWeapon = isChicken;
  // No countdown arrives before the fight begins, and until then the skill must not be cast.
  btnSkill->SetInteractable(!hasSkill);
}

void PopupGamePlayRagdoll::OnCoolDownSkill(float secondsLeft) {
  imgSkillBar->fillAmount = 0;
  // Goes by the exact time, so the button stays locked until nothing at all is left.
  btnSkill->SetInteractable(secondsLeft <= 0);
  // Rounded up, so that 0.2 s left still reads 1 and the number goes only when the wait is over.
  const int seconds = Saturate(std::ceil(secondsLeft));
  objTimeCoolDown->SetActive(seconds > 0);
  if (seconds > 0) {
    txtTimeWeaponCoolDown->SetText(std::to_string(seconds));
  }
}

void PopupGamePlayRagdoll::OnCoolDownSkillActive(float fractionLeft) {
  imgSkillBar->fillAmount = fractionLeft;
}
