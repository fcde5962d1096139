#pragma once

#include "framework/popups/Popup.h"
#include "meta/screens/BaseRewardPopup.h"

/// The gift of every fifth level: free, or for the price of a video.
class PopupLuckyGift : public Popup<PopupLuckyGift, BaseRewardPopup> {
public:
  /// `onClose` runs after a claim and after a refusal.
  static void Show(std::vector<RewardInfo> lstRewardInfo, bool isClaimVideo, Callback onClose);

  void ButtonClaim() { Answer(1); }
  void ButtonClaimVideo();
  void ButtonNoThank() { Answer(0); }
  /// Does not run `onClose`.
  void ButtonClose() { Dismiss(); }

  Ref<SceneObject> objButtonNoThank;
  Ref<SceneObject> objButtonClaimTutorial;  ///< The free claim.
  Ref<SceneObject> objButtonClaimVideo;

private:
  void Init() override;
  void Answer(int times);
  static void EndTutorial();

  std::vector<RewardInfo> lstRewardInfo;
  bool isClaimVideo = false;
  bool isTutorial = false;
};
