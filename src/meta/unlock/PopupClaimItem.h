#pragma once

#include "framework/popups/Popup.h"
#include "meta/unlock/LockedItemOffer.h"

/// Hands over an item whose day or level has come. Closing it leaves the item locked.
class PopupClaimItem : public Popup<PopupClaimItem>, public LockedItemOffer {
public:
  // The units that each claim leaves.
  static constexpr int kFreeUnits = 1;
  static constexpr int kVideoUnits = 3;

  /// `onUnlockComplete` runs on every way out, after any claim.
  static void Show(MaterialPtr materialPrefs, Callback onUnlockComplete);
  static void Dismiss();

  void ButtonClaim() { Claim(kFreeUnits); }
  void ButtonClaimVideo();
  void ButtonClose() { Dismiss(); }

private:
  void Init() override;
  void Claim(int units);
};
