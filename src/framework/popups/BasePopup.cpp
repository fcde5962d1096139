/*
 * Runs a popup's opening and closing. Activation places the masks and `Init` starts the show
 * animation; `Hide` animates back, and `FinishHide` then reports to `PopupManager` and switches
 * the object off. A hide can be broken off by a new show, which is why its tweens are kept in
 * fields.
 */
#include "framework/popups/BasePopup.h"

#include "engine/ui/Control.h"
#include "framework/popups/PopupManager.h"
#include "framework/util/Helper.h"

namespace Tarvic::Framework {

void BasePopup::Init() {
  PopupScaleShow();
}

void BasePopup::Hide() {
  PopupScaleHide();
}

void BasePopup::SetAlphaValue(float value) {
  alphaValue = value;
  // `alphaValue` keeps the raw number, so an ease that overshoots to 1.1 reads back as 1.1 while
  // the group gets 1.
  canvasGroup->alpha = Clamp01(value);
}

void BasePopup::OnCreate() {
  if (bgScale) {
    canvasGroup = object().GetOrAdd<AlphaGroup>();
  }
}

void BasePopup::OnActivate() {
  ShowMasks();
}

void BasePopup::PopupScaleShow() {
  if (!bgScale) {
    return;
  }
  if (hideScale.IsRunning()) {
    // Shown again while closing: left to finish, the hide would switch off a popup that counts as open.
    hideScale.Kill();
    hideFade.Kill();
    // The object is still active here, so `OnActivate` will not run again to put the close mask
    // back behind the content.
    ShowMasks();
  }
  bgScale->SetLocalScale(customScale);
  TweenScale(*bgScale, 1, animDuration).SetEase(animShow).Unscaled();
  ShowAlpha();
}

void BasePopup::PopupScaleHide() {
  if (!bgScale) {
    // With nothing to animate, the popup is closed within this call.
    FinishHide();
    return;
  }
  PopupManager::Instance()->OnHidePopup(popupType);
  // A second `Hide` during the animation replaces the first, so `FinishHide` does not run for
  // both.
  hideScale.Kill();
  hideScale =
      TweenScale(*bgScale, 0, animDuration).SetEase(animHide).Unscaled().OnComplete([this] { FinishHide(); });
  HideAlpha();
}

Routine BasePopup::DelayCallback(float time, Callback callback) {
  return After(Helper::Wait(time), std::move(callback));
}

Routine BasePopup::DelayCallbackEndOfFrame(Callback callback) {
  return After(WaitFor::EndOfFrame(), std::move(callback));
}

void BasePopup::ShowMasks() {
  if (popupType == PopupType::POPUP) {
    // The order matters: each call puts its mask first among the children, so the close mask ends
    // up behind the dimming one.
    PopupManager::Instance()->ShowMask(transform());
    PopupManager::Instance()->ShowMaskClose(transform());
  }
}

void BasePopup::ShowAlpha() {
  Fade(0, 1, animShow);
}

void BasePopup::HideAlpha() {
  hideFade.Kill();
  hideFade = Fade(1, 0, animHide);
}

Tween BasePopup::Fade(float from, float to, Ease ease) {
  if (!canvasGroup) {
    return {};
  }
  canvasGroup->alpha = from;
  return TweenProperty(*this, &BasePopup::AlphaValue, &BasePopup::SetAlphaValue, to, animDuration)
      .SetEase(ease)
      .Unscaled();
}

void BasePopup::FinishHide() {
  // The manager reorders the stack and moves the masks to another popup before this one goes
  // inactive.
  PopupManager::Instance()->HidePopupComplete(transform(), popupType);
  object().SetActive(false);
}

}  // namespace Tarvic::Framework
