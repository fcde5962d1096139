#pragma once

#include "framework/popups/Popup.h"
#include "meta/Controls.h"
#include "meta/screens/BaseRewardPopup.h"

/// Ends a won fight. Opening it pays the gold and raises the level; the items wait for a claim.
class PopupWin : public Popup<PopupWin, BaseRewardPopup> {
public:
  /// `onClose` runs after either claim.
  static void Show(ModeType modeType, Callback onClose);

  void ButtonClaim();
  /// Three times the items, for a video.
  void ButtonClaimX2();
  /// Gives no items and does not run `onClose`.
  void ButtonClose() { Dismiss(); }

  Ref<SceneObject> objTitles;
  Ref<SceneObject> objBG;  ///< The reward panel.
  Ref<SceneObject> objButtonClaim;
  Ref<SceneObject> objButtonClaimVideo;
  Ref<SceneObject> objButtonClaimTutorial;
  Ref<Label> txtGold;
  int goldReward = 80;
  Vec3 scaleDefault{0.25f};  ///< What the title and the panel grow from.

private:
  void Init() override;

  static std::vector<RewardInfo> ChooseRewards();
  void UpdateUI();
  Tween Grow(SceneObject& part, float seconds) const;
  Routine RevealCells();

  bool isTutorial = false;
  ModeType modeType = ModeType::Ragdoll;
};
