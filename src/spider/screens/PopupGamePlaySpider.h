#pragma once

#include "framework/popups/Popup.h"

namespace engine {
class Label;
}

class Atk_Upgrade_Ragdoll;
class HP_Upgrade_Ragdoll;

/// The screen of a rope level, open from its start to its end. Until the player taps, it offers the upgrades,
/// or on a tutorial level a hint.
class PopupGamePlaySpider : public Popup<PopupGamePlaySpider> {
public:
  static void Show(int level, Callback onUpgradeSuccess, Callback onStartGame);

  void ButtonTapToPlay();
  bool IsTutorial() const { return level == 1 || level == 2 || level == 4; }

  Ref<Label> txtLevel;
  Ref<::Atk_Upgrade_Ragdoll> Atk_Upgrade_Ragdoll;
  Ref<::HP_Upgrade_Ragdoll> HP_Upgrade_Ragdoll;
  // The first and the last each hold a button that starts the fight.
  Ref<SceneObject> objUpgrade;
  Ref<SceneObject> objGame;
  Ref<SceneObject> objTutorial;

private:
  void Init() override;
  void UpdateUI(bool upgrade);

  int level = 0;
  Callback onUpgradeSuccess;
  Callback onStartGame;
};
