#pragma once

#include "engine/core/Template.h"

class HeroRagdollBase;

namespace content {

/// Gives a fighter its four weapon templates and its two hand mounts.
/// The hands are the skeleton's sockets, at rest.
void ArmFighter(HeroRagdollBase& fighter, engine::Transform& leftHand, engine::Transform& rightHand);

/// It lands on any solid outside its own layer, `kWeaponBoxLayer`.
engine::Template WeaponBoxTemplate();
inline constexpr int kWeaponBoxLayer = 14;

}  // namespace content
