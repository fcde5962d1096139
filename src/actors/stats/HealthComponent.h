/*
 * Gives health its interface on top of the shared gauge. Reads and writes go straight to the
 * record, so the immortal flag is the one thing that is stored here.
 */
#pragma once

#include "actors/stats/GaugeComponent.h"

namespace Tarvic::Framework {

/// Takes over the stat "HP" and announces each write of it as `OnHealthChanged`.
class HealthComponent : public GaugeComponent, public IHealthComponent {
public:
  // Swaps the pointer and nothing more: it adds no change handler and announces nothing, unlike
  // the takeover in OnInitHPComplete.
  void SetStats(StatsPtr value) override { stats = std::move(value); }
  StatsPtr Stats() const override { return stats; }
  float CurrentHealth() const override { return stats->Value(); }
  void SetCurrentHealth(float value) override;
  float MaxHealth() const override { return stats->BaseValue(); }
  void SetMaxHealth(float value) override { SetMax(value); }
  bool Immortal() const override { return immortal; }
  void SetImmortal(bool value) override { immortal = value; }
  // Made from rounded numbers: 33.9 of 100.5 is 33 / 100, so 0.33.
  float Percent() const override { return Fraction(); }

  void OnAddListener(IActor& owner) override;
  void OnRemoveListener(IActor& owner) override;

private:
  void OnInitHPComplete(StatsPtr record);
  void Announce() override;

  bool immortal = false;
};

}  // namespace Tarvic::Framework
