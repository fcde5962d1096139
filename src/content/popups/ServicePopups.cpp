#include "content/popups/ServicePopups.h"

#include "content/kit/Kit.h"
#include "services/popups/ClearPlace.h"
#include "services/popups/PopupAdsReward.h"
#include "services/popups/PopupBlockOperation.h"
#include "services/popups/PopupDelayInterstitial.h"
#include "services/popups/PopupNotification.h"
#include "services/popups/PopupTesting.h"

namespace content {
namespace {

using theme::Tone;

void BuildToast(Builder root, PopupNotification& popup) {
  const Builder area = kit::Overlay(root, popup, PopupType::PANEL_SUPPORT);
  // Sorted apart, so that neither a later popup nor a lesson's darkness can hide it. It finds a place of its
  // own, since it tells about whatever screen is open: most often under a dialog, over the dimmed menu.
  const Builder place = area.Group("Place").Size(680, 116).Sorted(100, SortingLayer::Top).With<ClearPlace>();
  const Builder card = place.Image("Card", sprites::Card()).Fill();
  kit::Animate(popup, card);
  popup.txtContent = card.Text("Content", theme::kOnCard.Sized(52)).FillX(36, 36).FillY(16, 10);
}

void BuildBlocker(Builder root, PopupBlockOperation& popup) {
  kit::Overlay(root.Blocking(), popup);
}

// It has no close button: closing would drop the callback that the tapped screen is waiting for.
void BuildAdvertWarning(Builder root, PopupDelayInterstitial& popup) {
  const Builder panel = kit::Dialog(root, popup, "AD BREAK", {760, 500});
  kit::Spinner(panel, 170).Centre(0, 20);
  panel.Text("Hint", theme::kBody, "Back in a moment").Size(640, 80).Bottom(64);
}

void BuildSimulatedVideo(Builder root, PopupAdsReward& popup) {
  const Builder panel = kit::Dialog(root, popup, "FREE GIFT", {840, 860});
  kit::Sunburst(panel, 560).Centre(0, 110);
  kit::Pulse(panel.Icon("Gift", icons::Gift(), 270).Centre(0, 110));
  popup.txtName = panel.Text("Name", theme::kBody).Size(700, 80).Bottom(250);
  kit::VideoButton(panel, "Video", "WATCH", Tone::Go).Bottom(60).OnClick<&PopupAdsReward::ButtonVideo>(popup);
  kit::CloseButton(panel).OnClick<&PopupAdsReward::ButtonClose>(popup);
}

void BuildTestingPanel(Builder root, PopupTesting& popup) {
  const Builder panel = kit::Dialog(root, popup, "TESTING", {840, 1120}, Tone::Violet);
  const Builder column = panel.Column("Shortcuts", 22).FillY(50, 100);
  const auto shortcut = [&](SpritePtr icon, const char* text, Tone tone) {
    return kit::IconTextButton(column, text, std::move(icon), text, tone, {680, 136});
  };
  shortcut(icons::Star(), "Win", Tone::Go).OnClick<&PopupTesting::ButtonWin>(popup);
  shortcut(icons::Gift(), "Comeback gift", Tone::Video).OnClick<&PopupTesting::ButtonRewardComeBack>(popup);
  shortcut(icons::Arrow(), "Next day", Tone::Video).OnClick<&PopupTesting::ButtonNextDay>(popup);
  shortcut(icons::Clock(), "Notification", Tone::Orange).OnClick<&PopupTesting::ButtonNotification>(popup);
  shortcut(icons::Stone(), "Lucky gift", Tone::Slate).OnClick<&PopupTesting::ButtonLuckyGift>(popup);
  shortcut(icons::Skull(), "Lose", Tone::Slate).OnClick<&PopupTesting::ButtonLose>(popup);
  kit::CloseButton(panel).OnClick<&PopupTesting::ButtonClose>(popup);
}

}  // namespace

void RegisterServicePopups() {
  kit::AddPopup(BuildToast);
  kit::AddPopup(BuildBlocker);
  kit::AddPopup(BuildAdvertWarning);
  kit::AddPopup(BuildSimulatedVideo);
  kit::AddPopup(BuildTestingPanel);
}

}  // namespace content
