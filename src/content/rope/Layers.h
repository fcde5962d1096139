#pragma once

/// The physics layers of the rope mode. Its camera must see all layers but the interface's.
namespace content::rope {

/// Solid scenery, which also has the tag "Wall": it holds the rope and stops bodies and bullets.
inline constexpr int kWallLayer = 12;
/// The triggers of all that the rope can hook.
inline constexpr int kHookLayer = 13;
/// The hero's trigger.
inline constexpr int kHeroLayer = 14;
/// The triggers of traps and projectiles.
inline constexpr int kHazardLayer = 15;
/// The solids of figures, which meet walls and nothing else.
inline constexpr int kHullLayer = 16;
/// The solids of boxes, and the one that the hero shoves them with.
inline constexpr int kCargoLayer = 17;

}  // namespace content::rope
