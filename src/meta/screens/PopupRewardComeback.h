#pragma once

#include "framework/popups/Popup.h"
#include "meta/Controls.h"
#include "meta/screens/BaseRewardPopup.h"

/// Welcomes a returning player with up to three of the items that are running out.
class PopupRewardComeback : public Popup<PopupRewardComeback, BaseRewardPopup> {
public:
  /// `onClose` runs on every way out.
  static void Show(Callback onClose);
  static void Dismiss();

  void ButtonClaim();
  void ButtonClaimX3();
  void ButtonClose();

  Ref<SceneObject> objButtonNoThank;
  Ref<RawImage> imgGod;
  Ref<ItemUILoader> itemUILoader;

private:
  void Init() override;
};
