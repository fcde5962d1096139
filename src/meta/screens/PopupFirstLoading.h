#pragma once

#include "framework/popups/Popup.h"
#include "meta/screens/BaseLoadingPopup.h"

/// The title screen: the name drops in, the bar fills, and a little later the next scene is let in.
class PopupFirstLoading : public Popup<PopupFirstLoading, BaseLoadingPopup> {
public:
  PopupFirstLoading() { duration = 4; }

  /// `onShowAppOpenAds` runs when the bar is full.
  static void Show(std::string sceneKey, OnLoaded onLoaded, Callback onShowAppOpenAds);

  Ref<SceneObject> txtName;  ///< The game's title, placed where it lands.

private:
  void Init() override;
  Routine Load();

  Callback onShowAppOpenAds;
};
