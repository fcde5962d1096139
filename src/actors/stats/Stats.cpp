/*
 * Keeps a number as a base, a current value and a list of timed modifiers. The setters announce
 * their writes, while modifiers rebuild the value from the base, which discards what SetValue
 * wrote before.
 */
#include "actors/stats/Stats.h"

#include "engine/core/Saturate.h"

namespace Tarvic::Framework {

std::string StatsName(StatsType type) {
  static constexpr std::array kNames{"HP", "DEF", "ATK", "MANA"};
  // The names have to stay in the order of the enum's numbers. A number outside the list throws.
  return kNames.at(static_cast<size_t>(type));
}

void Stats::SetValue(float newValue) {
  value = newValue;
  onStatsChanged();
}

void Stats::SetBaseValue(float newValue) {
  baseValue = newValue;
  onStatsChanged();
}

int Stats::GetValueMultiply(float multiply) const {
  // Multiplies the exact value and rounds afterwards: 10.5 times 2 gives 21, not 20.
  return Saturate(std::floor(value * multiply));
}

void Stats::AddModifier(float amount, float duration, ModifierState state) {
  if (state == ModifierState::Add) {
    modifiers.push_back({amount, duration, state});
  } else if (state == ModifierState::Multiply) {
    // The percentage becomes a flat amount here: 15 on a base of 200 is stored as 30, and stays 30
    // if the base changes later.
    modifiers.push_back({baseValue * amount / 100, duration, state});
  } else {
    Log::Error("Cant Add Modifier");
  }
  UpdateValueAfterAddModifier();
}

// The value is added as a flat amount, whatever state the modifier carries.
void Stats::AddModifier(Modifier modifier) {
  modifiers.push_back(modifier);
  UpdateValueAfterAddModifier();
}

void Stats::UpdateModifier(float deltaTime) {
  // Runs backwards, since erasing shifts just the later elements, which have had their turn.
  for (auto index = std::ssize(modifiers) - 1; index >= 0; --index) {
    if (modifiers[index].UpdateModifier(deltaTime)) {
      modifiers.erase(modifiers.begin() + index);
      UpdateValueAfterAddModifier();
    }
  }
}

void Stats::UpdateValueAfterAddModifier() {
  value = baseValue;
  for (const Modifier& modifier : modifiers) {
    value += modifier.value;
  }
}

}  // namespace Tarvic::Framework
