#pragma once

#include <cstdint>
#include <vector>

#include "framework/Prelude.h"
#include "framework/events/Server.h"

class HeroBaseSpider;

// The three carry the new total.
struct OnGoldChanged : BaseEvent<int> {};
struct OnGemChanged : BaseEvent<int64_t> {};
struct OnEnergyChanged : BaseEvent<int64_t> {};

/// The seconds left until the weapon's skill is ready.
struct OnCoolDownSkill : BaseEvent<float> {};
/// The fraction of the running skill's time that is left.
struct OnCoolDownSkillActive : BaseEvent<float> {};
/// Whether the new weapon has a skill, and whether it is the chicken.
struct OnShowButtonSkill : BaseEvent<bool, bool> {};
/// A weapon box was picked up.
struct OnSpawnNewWeapon : BaseEvent<> {};
/// Intensity, and seconds.
struct OnShakeCamera : BaseEvent<float, float> {};

/// A count, the merge board or the fourth slot changed.
struct OnMaterialChanged : BaseEvent<> {};
/// True when a booster starts or the main menu opens, false when a booster's countdown ends.
struct OnTimeStoneLuckyChanged : BaseEvent<bool> {};

/// The level's enemies and allies, and whether the level has just begun.
struct OnUpdateProgressSpider : BaseEvent<const std::vector<Ref<HeroBaseSpider>>&, bool> {};

namespace Tarvic::Framework {

/// Whether the dimming mask shows.
struct OnOpacityMaskChanged : BaseEvent<bool> {};
/// Whether a rewarded video is ready.
struct OnVideoLoaded : BaseEvent<bool> {};

}  // namespace Tarvic::Framework
