/*
 * Keeps at most one full-screen card and one banner over the game. ShowCard builds the card and
 * covers the game, BeginFrame ages it, and the close button runs CloseCard, which undoes both and
 * then tells the caller.
 */
#include "platform/local/AdvertStage.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "platform/local/HouseAdverts.h"

namespace platform {

using namespace engine;

bool AdvertStage::ShowCard(Card kind, Callback onClosed) {
  if (card) {
    return false;
  }
  card = kind;
  cardAge = 0;
  onCardClosed = std::move(onClosed);
  cardView =
      CardView::Build(HouseAdvert::InTurn(cardTurn++), kind == Card::Rewarded, [this] { CloseCard(); });
  Refresh();
  Use<Lifecycle>().SetCovered(true);
  return true;
}

void AdvertStage::CloseCard() {
  if (!std::exchange(card, std::nullopt)) {
    return;
  }
  Destroy(cardView.root);
  Use<Lifecycle>().SetCovered(false);
  // Runs last, with no card up, so the callback can show another card at once.
  CallIfSet(std::exchange(onCardClosed, nullptr));
}

void AdvertStage::ShowBanner(Color background) {
  HideBanner();
  // The first banner takes turn 1 and the first card turn 0, so they differ.
  banner = BuildBanner(HouseAdvert::InTurn(++bannerTurn), background);
}

void AdvertStage::HideBanner() {
  DestroyNow(banner);
}

std::optional<std::string_view> AdvertStage::Showing() const {
  return card ? std::optional(NameOf(*card)) : std::nullopt;
}

std::string_view AdvertStage::NameOf(Card kind) {
  return kind == Card::Interstitial ? "interstitial" : kind == Card::Rewarded ? "rewarded" : "appOpen";
}

void AdvertStage::BeginFrame(float realDelta) {
  if (card && Use<Lifecycle>().HasFocus()) {
    cardAge += realDelta;
    Refresh();
  }
}

void AdvertStage::Refresh() {
  // At 1.5 seconds a rewarded card has progress 0.5; other kinds can be closed from the start.
  cardView.Pose(cardAge, card == Card::Rewarded ? std::min(cardAge / kRewardedSeconds, 1.0f) : 1.0f);
}

}  // namespace platform
