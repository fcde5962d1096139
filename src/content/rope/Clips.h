#pragma once

#include "engine/anim/AnimatorController.h"

/// The clips of the rope mode's figures. Each set is made once, and shared.
namespace content::rope {

/// "fall", "stand", "swing", "punch", "fly_kick" and "throw". Unmirrored, blows go to the right and a fall to
/// the left.
const engine::ControllerPtr& HeroClips();
/// From straight up to the hand that holds the rope in "swing", in degrees.
inline constexpr float kGripAngle = 34;

/// "idle" and "attack". Unmirrored, it shoots to the left.
const engine::ControllerPtr& EnemyClips();
/// "idle", tied up, and "freed".
const engine::ControllerPtr& AllyClips();
/// "idle" and "attack", for a child "Pivot".
const engine::ControllerPtr& CannonClips();

}  // namespace content::rope
