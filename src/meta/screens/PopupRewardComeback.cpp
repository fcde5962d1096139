/*
 * Offers a returning player a few items, paid once for a plain claim or three times over after a
 * video. The three buttons settle the offer first and then leave through this class's own Dismiss,
 * which runs onClose before it closes the popup.
 */
#include "meta/screens/PopupRewardComeback.h"

#include "data/DataManager.h"
#include "data/keys/ModelUIKeys.h"
#include "meta/preview/ItemUILoader.h"
#include "services/AnalyticsManager.h"

namespace {

constexpr int kGiftKinds = 3;

}  // namespace

void PopupRewardComeback::Show(Callback onClose) {
  Open([&](PopupRewardComeback& popup) { popup.onClose = std::move(onClose); });
}

void PopupRewardComeback::Dismiss() {
  // Without an open popup nothing runs, onClose included.
  if (const Ref<PopupRewardComeback> popup = Instance()) {
    CallIfSet(popup->onClose);
    Popup::Dismiss();
  }
}

void PopupRewardComeback::ButtonClaim() {
  if (Settle(1)) {
    Dismiss();
  }
}

void PopupRewardComeback::ButtonClaimX3() {
  // A line of 2 pays 6. The callback needs no popup pointer, since Dismiss is static and finds the
  // instance itself.
  SettleByVideo(kVideoFactor, [] {
    AnalyticsManager::Instance().LogEventPlus_video_reward_comeback();
    Dismiss();
  });
}

void PopupRewardComeback::ButtonClose() {
  if (Settle(0)) {
    Dismiss();
  }
}

void PopupRewardComeback::Init() {
  Popup::Init();
  Offer(DataManager::Instance().GameMaterials().GetRandomItemMissing(kGiftKinds));
  itemUILoader->InitMascot(ModelUIKeys::ItemGod, imgGod);
  ShowLate(*objButtonNoThank);
  AnalyticsManager::Instance().LogEventPlus_open_popup(AnalyticsManager::comeback);
}
