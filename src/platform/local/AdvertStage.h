#pragma once

#include <optional>
#include <string_view>

#include "engine/core/HandlerChain.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "platform/local/AdvertViews.h"

namespace platform {

/// Puts the house adverts over the game, whatever the scene. Reached through `Use<AdvertStage>()`.
class AdvertStage final : public engine::System {
public:
  enum class Card { Interstitial, Rewarded, AppOpen };

  /// How long a rewarded card holds back its close button. Time without the focus does not count.
  static constexpr float kRewardedSeconds = 3;

  /// Covers the game until the player closes the card. False while another card is up.
  bool ShowCard(Card kind, engine::Callback onClosed);
  void CloseCard();

  void ShowBanner(engine::Color background);
  void HideBanner();

  /// "interstitial", "rewarded" or "appOpen" while a card is up.
  std::optional<std::string_view> Showing() const;
  static std::string_view NameOf(Card kind);

private:
  void BeginFrame(float realDelta) override;
  void Refresh();

  std::optional<Card> card;
  CardView cardView;
  engine::Callback onCardClosed;
  float cardAge = 0;
  size_t cardTurn = 0;

  engine::Ref<engine::SceneObject> banner;
  size_t bannerTurn = 0;
};

}  // namespace platform
