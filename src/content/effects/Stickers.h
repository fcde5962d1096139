#pragma once

#include "engine/paint/Sprite.h"

/// The particles of the fights: outlined like the figures, and white where they are meant to be tinted.
namespace content::stickers {

using engine::SpritePtr;

SpritePtr Star();
SpritePtr Streak();  ///< A speed line, thick end up.
SpritePtr Cloud();
SpritePtr Chip();  ///< A splinter or a scrap.
SpritePtr Arrow();
SpritePtr Heart();
SpritePtr Flame();

// In colour.
SpritePtr Blast();  ///< A fiercer `sprites::HitBurst`.
SpritePtr Ghost();
SpritePtr Bubble();
SpritePtr FireRing();

}  // namespace content::stickers
