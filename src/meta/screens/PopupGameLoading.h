#pragma once

#include "framework/popups/Popup.h"
#include "meta/screens/BaseLoadingPopup.h"

/// The short loading screen between the menu and a fight, with a tip.
class PopupGameLoading : public Popup<PopupGameLoading, BaseLoadingPopup> {
public:
  static constexpr int kTipCount = 5;

  static void Show(std::string sceneKey, OnLoaded onLoaded);

  Ref<Label> txtTip;

private:
  void Init() override;
  Routine Load();
};
