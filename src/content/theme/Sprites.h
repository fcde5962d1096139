#pragma once

#include "content/theme/Theme.h"
#include "engine/paint/Sprite.h"

/// Surfaces and effects. "White" ones are meant to be tinted; "sliced" ones stretch to any size.
namespace content::sprites {

using engine::SpritePtr;
using theme::Tone;

// Sliced.
SpritePtr Button(Tone tone);  ///< With gloss, on a lip `theme::kLip` high. 100 x 100 or more.
SpritePtr Tab(Tone tone);     ///< Square at the bottom, to stand on a panel.
SpritePtr Panel();            ///< The dark body of a dialog or tray.
SpritePtr Well();             ///< A darker hollow inside a panel.
SpritePtr Card();             ///< The pale face of a list cell.
SpritePtr Card(Tone tone);  ///< A coloured cell: `Tone::Gold` for a rare item, `theme::RankTone` for heroes.
SpritePtr CardShape();      ///< White, with a card's corners: dims or flashes one.
SpritePtr CardFrame();      ///< White: a selection frame, 12 larger all round than its card.
SpritePtr Pill();           ///< The ink track of a counter or bar. Natural height 64; scale it to others.
SpritePtr PillFill(Tone tone);  ///< The glossy fill of a bar, and badges. Natural height 64.
SpritePtr PillShape();          ///< White. Natural height 64.
SpritePtr Ribbon(Tone tone);    ///< Stretches sideways only. Natural height 220.

// Whole.
SpritePtr RoundButton(Tone tone);
SpritePtr Dot(Tone tone);  ///< A glossy bead: level marks, "new" marks, progress rows.
SpritePtr Disc();          ///< White.
SpritePtr Pedestal();      ///< 250 x 130; a figure's feet belong 20 above its middle.
SpritePtr Shadow();        ///< A soft ink ellipse for the ground under a figure.
SpritePtr JoystickBase();
SpritePtr JoystickKnob();
SpritePtr
RoundHole();  ///< White, with a soft, half clear hole `kHoleShare` of its width. See `kit::Spotlight`.
SpritePtr SquareHole();  ///< The same with a rounded square.
constexpr float kHoleShare = 0.85f;

// For particles and flourishes; white unless said otherwise.
SpritePtr Glow();
SpritePtr Spark();     ///< A four-pointed twinkle.
SpritePtr HitBurst();  ///< A comic-book impact, in colour.
SpritePtr SmokePuff();
SpritePtr Ring();
SpritePtr Confetti();

}  // namespace content::sprites
