#pragma once

#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"

/// The effects of both fighting modes, sized for a figure 3 tall. They draw a little in front of where they
/// are put, so that the figure never hides them.
namespace content::effects {

// Each plays once when it is spawned and then goes back to the pool "Hit". A copy that was instantiated
// instead destroys itself. Their flashes run in real time, so they also read in slow motion.
engine::Template LimbHit();
engine::Template WeaponHit();  ///< Larger and hotter: a blade, a falling fist.
engine::Template Impact();     ///< Small: a bullet on a wall or a body.
engine::Template WallDust();   ///< A fighter bumps into a wall.
engine::Template Equip();      ///< A weapon appears in a hand.
engine::Template KnockOut();   ///< Takes the place of the loser's body.
engine::Template SmokePuff();  ///< A figure vanishes.
engine::Template Splinters();  ///< A crate breaks.
engine::Template Explosion();
engine::Template Rescue();

// Children for a figure, about its middle.
/// A blue bubble, inactive until it is shown.
engine::SceneObject& AddArmorShield(engine::Transform& figure);
/// A ring of fire, inactive until it is shown.
engine::SceneObject& AddPowerShield(engine::Transform& figure);
/// A golden glow with twinkles, inactive until it is shown.
engine::SceneObject& AddRadiance(engine::Transform& figure);
/// Rising arrows and twinkles, once for each `Play`.
engine::ParticleSystem& AddUpgradeSparkle(engine::Transform& figure);

}  // namespace content::effects
