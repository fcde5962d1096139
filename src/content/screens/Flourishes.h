#pragma once

#include "engine/ui/Builder.h"
#include "framework/Prelude.h"

/// Particles for screens. Each starts whenever it becomes active.
namespace content::flourishes {

/// Two volleys from the sides of `root`, which must cover the screen, then a light fall from above.
void Confetti(Builder root);

/// Twinkles scattered over an area of that size.
Builder Twinkles(Builder parent, Vec2 size, float rate = 7);

/// Puffs that drift to the left, behind something that runs to the right.
Builder Dust(Builder parent);

/// Slanting rain over `root`, which must cover the screen.
void Drizzle(Builder root);

}  // namespace content::flourishes
