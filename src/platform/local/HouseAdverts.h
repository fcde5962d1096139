#pragma once

#include <cstddef>

#include "engine/paint/Sprite.h"

namespace platform {

/// An advert for something that does not exist.
struct HouseAdvert {
  const char* name;
  const char* slogan;
  engine::Color ground;
  engine::SpritePtr picture;  ///< Square.

  /// The adverts come round in turn.
  static const HouseAdvert& InTurn(std::size_t turn);
};

/// The shared pieces of the cards.
namespace house {

inline constexpr engine::Color kInk{0.14f, 0.11f, 0.30f, 1};
inline constexpr engine::Color kPaper{1, 0.98f, 0.94f, 1};
inline constexpr engine::Color kGold{1, 0.82f, 0.25f, 1};

/// White and stretchable, to be tinted.
const engine::SpritePtr& Card();
const engine::SpritePtr& Pill();
const engine::SpritePtr& CloseMark();

}  // namespace house
}  // namespace platform
