/*
 * Gives mana its interface on top of the shared gauge. The record is shared with the stats part,
 * so a value written there is read here at once.
 */
#pragma once

#include "actors/stats/GaugeComponent.h"

namespace Tarvic::Framework {

/// Takes over the stat "MANA" and announces each write of it as `OnManaChanged`.
class ManaComponent : public GaugeComponent, public IManaComponent {
public:
  void SetStats(StatsPtr value) override { stats = std::move(value); }
  StatsPtr Stats() const override { return stats; }
  float CurrentMana() const override { return stats->Value(); }
  // With a maximum of 50, a value of 80 becomes 50, while -5 stays -5, as there is no lower limit.
  void SetCurrentMana(float value) override { SetCurrent(value); }
  float MaxMana() const override { return stats->BaseValue(); }
  void SetMaxMana(float value) override { SetMax(value); }
  float Percent() const override { return Fraction(); }

  void OnAddListener(IActor& owner) override;
  void OnRemoveListener(IActor& owner) override;

private:
  void OnInitManaComplete(StatsPtr record);
  void Announce() override;
};

}  // namespace Tarvic::Framework
