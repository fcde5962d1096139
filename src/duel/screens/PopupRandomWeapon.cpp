/*
 * Stops game time while one weapon is on offer, and starts it again on the way out. The countdown
 * begins in `Init` and runs down in `OnFrame`; a claim or its end leads to `Dismiss`, which sets
 * the time scale back to 1.
 */
#include "duel/screens/PopupRandomWeapon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"

void PopupRandomWeapon::Show(WeaponType weaponType, WeaponCallback onClaim, Callback onClose) {
  Open([&](PopupRandomWeapon& popup) {
    popup.weaponType = weaponType;
    popup.onClaim = std::move(onClaim);
    popup.onClose = std::move(onClose);
  });
}

void PopupRandomWeapon::Dismiss() {
  // A repeated call finds no open popup and leaves the time scale alone.
  if (Instance()) {
    GameManager::Instance().ChangeTimeScalePause(1, false);
    Popup::Dismiss();
  }
}

void PopupRandomWeapon::Init() {
  BasePopup::Init();
  GameManager::Instance().ChangeTimeScalePause(0, true);
  isClaim = false;
  currentTime = maxTime;
  ShowOnly(objWeapons, weaponType);
}

void PopupRandomWeapon::OnFrame() {
  if (currentTime <= 0) {
    return;
  }
  txtTimeCoolDown->SetText(std::to_string(Saturate(currentTime)));
  // Real time, because `Init` has set the game's time scale to 0.
  currentTime -= Time::RealDelta();
  // Reached at most once with the time run out, since the next frame returns at the top.
  if (currentTime <= 0 && !isClaim) {
    onClose();
    Dismiss();
  }
  // The last step can end below 0, hence the clamp. With 3 of 6 seconds left the bar is half full.
  imgProgress->fillAmount = Clamp01(currentTime / maxTime);
}

void PopupRandomWeapon::ButtonClaim() {
  const auto reward = [this] {
    // The countdown goes on while the popup closes, and must not report a claimed offer as missed.
    isClaim = true;
    onClaim(weaponType);
    Dismiss();
    AnalyticsManager::Instance().LogEventPlus_video_other();
  };
  GameManager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID(), WhileAlive(reward));
}
