/*
 * Declares the named stats of an actor, of which Init alone publishes HP and MANA to other parts.
 */
#pragma once

#include "actors/BaseComponent.h"
#include "actors/NamedList.h"

namespace Tarvic::Framework {

/// Keeps an actor's stats and counts their modifiers down.
class StatsComponent : public BaseComponent, public IStatsComponent, public IUpdate {
public:
  void Init(const std::string& name, float baseValue) override;
  void SetStatsValue(const std::string& name, float value) override;
  StatsPtr GetStatsValue(const std::string& name) override;
  void AddModifier(const std::string& name, float modifierValue, float duration,
                   ModifierState modifierState) override;
  void AddModifier(const std::string& name, Modifier modifier) override;
  void UpdateComponent() override;

private:
  // The value counts only if the stat is new, and is then both its value and its base.
  StatsPtr FindOrAdd(const std::string& name, float value);

  // Other parts hold the same records, so change an entry in place: a replaced one would no longer
  // reach them.
  NamedList<Stats> stats;
};

}  // namespace Tarvic::Framework
