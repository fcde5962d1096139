#pragma once

#include "framework/popups/Popup.h"

/// The banner between the weapon choice and the fight. It closes itself after 2.35 s of game time.
class PopupFighting : public Popup<PopupFighting> {
public:
  static void Show(Callback onComplete);

  /// Drops the completion.
  void ButtonClose() { Dismiss(); }

  Ref<SceneObject> objReady;
  Ref<SceneObject> objFight;

private:
  void Init() override;
  Routine Announce();

  Callback onComplete;
};
