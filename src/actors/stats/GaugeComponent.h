#pragma once

#include "actors/BaseComponent.h"

namespace Tarvic::Framework {

/// What health and mana share: a stat whose value stops at its base, and whose changes are announced.
class GaugeComponent : public BaseComponent, public IListener {
protected:
  /// Holds that record from now on. However often it is handed over, each change is announced once.
  void Follow(StatsPtr record);
  void StopFollowing();
  virtual void Announce() = 0;

  void SetCurrent(float value);
  void SetMax(float value) { stats->SetBaseValue(std::floor(value)); }
  /// 0 of 0 is 0.
  float Fraction() const;

  /// A record of its own until the actor's is initialised.
  StatsPtr stats = std::make_shared<Stats>(0.0f);
};

}  // namespace Tarvic::Framework
