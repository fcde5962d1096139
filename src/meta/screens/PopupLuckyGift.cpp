/*
 * Offers the gift either free or for a video, and settles it through the base popup. Show stores
 * the rewards that Init turns into an offer; a claim or refusal that settles it then runs onClose
 * and closes the popup.
 */
#include "meta/screens/PopupLuckyGift.h"

#include "data/DataManager.h"
#include "meta/tutorial/Lessons.h"
#include "meta/tutorial/PopupTutorial.h"
#include "services/AnalyticsManager.h"

void PopupLuckyGift::Show(std::vector<RewardInfo> lstRewardInfo, bool isClaimVideo, Callback onClose) {
  Open([&](PopupLuckyGift& popup) {
    popup.lstRewardInfo = std::move(lstRewardInfo);
    popup.isClaimVideo = isClaimVideo;
    popup.onClose = std::move(onClose);
  });
}

void PopupLuckyGift::ButtonClaimVideo() {
  // The video is the price here, so the gift is given once and not multiplied.
  SettleByVideo(1, [this] {
    CallIfSet(onClose);
    AnalyticsManager::Instance().LogEventPlus_video_reward_lucky_gift();
    Dismiss();
  });
}

void PopupLuckyGift::Init() {
  Popup::Init();
  isTutorial = false;
  Offer(lstRewardInfo);
  objButtonNoThank->SetActive(false);
  objButtonClaimVideo->SetActive(isClaimVideo);
  objButtonClaimTutorial->SetActive(!isClaimVideo);
  // Only the video offer gets the refusal button, and that a little late.
  if (isClaimVideo) {
    ShowLate(*objButtonNoThank);
  }
  if (IsLesson(TutState::GameRagdoll)) {
    PopupTutorial::PointAt(objButtonClaimTutorial, std::nullopt);
    AnalyticsManager::Instance().LogEvent_Tutorial_2(5);
  }
  AnalyticsManager::Instance().LogEventPlus_open_popup(AnalyticsManager::lucky);
}

void PopupLuckyGift::Answer(int times) {
  // A second tap finds the offer settled and does nothing.
  if (Settle(times)) {
    EndTutorial();
    CallIfSet(onClose);
    Dismiss();
  }
}

void PopupLuckyGift::EndTutorial() {
  if (IsLesson(TutState::GameRagdoll)) {
    PopupTutorial::Dismiss();
    DataManager::Instance().TutorialPrefs().SaveTutorial();
  }
}
