/*
 * Finds an actor's stats by name and makes them when a write needs one. Init also publishes the HP
 * and MANA records, so the health and mana parts work on the very objects that are kept here.
 */
#include "actors/stats/StatsComponent.h"

namespace Tarvic::Framework {

void StatsComponent::Init(const std::string& name, float baseValue) {
  const StatsPtr stat = FindOrAdd(name, baseValue);
  // A stat that exists already may hold other numbers, so both are written. This comes before the
  // events, whose listeners read them.
  stat->SetBaseValue(baseValue);
  stat->SetValue(baseValue);
  if (name == StatsName(StatsType::HP)) {
    actor->ActorAction().OnInitHPComplete(stat);
  } else if (name == StatsName(StatsType::MANA)) {
    actor->ActorAction().OnInitManaComplete(stat);
  }
}

void StatsComponent::SetStatsValue(const std::string& name, float value) {
  // A new stat gets this value as its base too, while an existing one keeps its base, even if the
  // value is higher.
  FindOrAdd(name, value)->SetValue(value);
}

StatsPtr StatsComponent::GetStatsValue(const std::string& name) {
  if (const StatsPtr stat = stats.Find(name)) {
    return stat;
  }
  Log::Error("Cant Find Stats: {}", name);
  // Spares the caller a null check. The record is not added to the list, so the next call for that
  // name makes another.
  return std::make_shared<Stats>(1.0f);
}

void StatsComponent::AddModifier(const std::string& name, float modifierValue, float duration,
                                 ModifierState modifierState) {
  // A missing stat starts at 0, so a percentage adds nothing to it, while a flat 5 makes it 5.
  FindOrAdd(name, 0)->AddModifier(modifierValue, duration, modifierState);
}

void StatsComponent::AddModifier(const std::string& name, Modifier modifier) {
  FindOrAdd(name, 0)->AddModifier(modifier);
}

void StatsComponent::UpdateComponent() {
  stats.ForEach([](Stats& stat) { stat.UpdateModifier(Time::Delta()); });
}

StatsPtr StatsComponent::FindOrAdd(const std::string& name, float value) {
  const StatsPtr stat = stats.Find(name);
  return stat ? stat : stats.Add(name, std::make_shared<Stats>(value));
}

}  // namespace Tarvic::Framework
