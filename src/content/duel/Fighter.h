#pragma once

#include "duel/HeroRagdollBase.h"
#include "engine/ui/Builder.h"

namespace content {

/// The object below a fighter that holds its name and health bar, as `NamePlates` wants it.
inline constexpr const char* kNamePlate = "Name Plate";

/// Adds one side's fighter, complete with its name, health bar, effects and close-up camera.
HeroRagdollBase& AddFighter(Builder parent, HeroRagdollType side, Vec3 position);

}  // namespace content
