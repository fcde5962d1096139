#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace Tarvic::Framework {

enum class StatsType { HP = 0, DEF = 1, ATK = 2, MANA = 3 };

/// The name that a stats part keeps it under.
std::string StatsName(StatsType type);

enum class ModifierState {
  Multiply = 0,  ///< Given as a percentage of the base.
  Add = 1,
};

struct Modifier {
  float value = 0;     ///< The flat amount that it adds, however it was given.
  float duration = 0;  ///< Seconds left.
  ModifierState modifierState = ModifierState::Multiply;

  /// Counts down; true once it has run out.
  bool UpdateModifier(float time) {
    duration -= time;
    return duration <= 0;
  }
};

/// One number of an actor. Base and value are stored exactly and read rounded down.
class Stats {
public:
  explicit Stats(float value, std::vector<Modifier> modifiers = {})
      : value(value), baseValue(value), modifiers(std::move(modifiers)) {}

  float Value() const { return std::floor(value); }
  void SetValue(float newValue);
  float BaseValue() const { return std::floor(baseValue); }
  void SetBaseValue(float newValue);
  int GetValueMultiply(float multiply) const;

  // A modifier that comes or goes resets the value to the base plus all modifiers, unannounced.
  void AddModifier(float amount, float duration, ModifierState state);
  void AddModifier(Modifier modifier);
  void UpdateModifier(float deltaTime);
  void UpdateValueAfterAddModifier();

  /// Raised by both setters, also when nothing changes.
  HandlerChain<> onStatsChanged;

private:
  float value;
  float baseValue;
  std::vector<Modifier> modifiers;
};

}  // namespace Tarvic::Framework
