/*
 * Ties a gauge to one stat record, whose setters then lead to Announce, where the derived class
 * raises its own event.
 */
#include "actors/stats/GaugeComponent.h"

namespace Tarvic::Framework {

void GaugeComponent::Follow(StatsPtr record) {
  stats = std::move(record);
  StopFollowing();
  stats->onStatsChanged.Add(this, &GaugeComponent::Announce);
}

void GaugeComponent::StopFollowing() {
  stats->onStatsChanged.Remove(this, &GaugeComponent::Announce);
}

void GaugeComponent::SetCurrent(float value) {
  stats->SetValue(value);
  // Compares rounded numbers: with a base of 100.7, which reads as 100, a value of 100.5 stays and
  // 101 becomes 100.
  if (stats->Value() > stats->BaseValue()) {
    stats->SetValue(stats->BaseValue());
  }
}

float GaugeComponent::Fraction() const {
  const float fraction = stats->Value() / stats->BaseValue();
  return std::isnan(fraction) ? 0 : fraction;
}

}  // namespace Tarvic::Framework
