#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"

/// The few kinds of particle that all the effects are stacked from. Sizes and reaches are in world units.
namespace content::effects {

using Palette = std::vector<engine::Color>;

/// Far enough from the play plane to clear a figure.
inline constexpr float kInFront = -1;
inline constexpr float kBehind = 0.9f;

/// Adds a system that covers those added before it.
engine::ParticleSystem& AddLayer(engine::SceneObject& effect, engine::ParticleStyle style,
                                 float z = kInFront);

/// One picture that pops up, holds and shrinks away, in real seconds.
engine::ParticleStyle Flash(engine::SpritePtr sprite, float size, float seconds);
/// A ring that spreads and fades, in real time.
engine::ParticleStyle Shockwave(engine::Color color, float size);
/// Speed lines, in real time.
engine::ParticleStyle Streaks(int count, float reach, Palette colors);
/// Tumbling bits that are thrown out and fall. They start clear of the middle and fast, so that they are seen
/// to creep outward in slow motion.
engine::ParticleStyle Debris(engine::SpritePtr sprite, int count, float size, float reach, Palette colors);
/// Clouds that billow, rise and shrink away.
engine::ParticleStyle Billows(int count, float size, float reach, Palette colors);
/// Twinkles that come and go within `radius`, for `seconds`.
engine::ParticleStyle Twinkles(float rate, float radius, float seconds, Palette colors);

}  // namespace content::effects
