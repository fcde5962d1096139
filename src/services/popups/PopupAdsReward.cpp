/*
 * Hands the caller's callback to the popup, which runs it on the video button and not on closing.
 */
#include "services/popups/PopupAdsReward.h"

#include "engine/ui/Label.h"

void PopupAdsReward::Show(std::string adType, Callback onWatched) {
  Open([&](PopupAdsReward& popup) {
    popup.adType = std::move(adType);
    popup.onWatched = std::move(onWatched);
  });
}

void PopupAdsReward::Init() {
  Popup::Init();
  txtName->SetText(adType);
}

void PopupAdsReward::ButtonVideo() {
  // Emptied before the call, so a second tap while the popup hides grants nothing more.
  CallIfSet(std::exchange(onWatched, nullptr));
  Dismiss();
}
