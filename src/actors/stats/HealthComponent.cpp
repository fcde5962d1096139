/*
 * Joins the HP record to the actor's events: it arrives through OnInitHPComplete, and its changes
 * leave as OnHealthChanged.
 */
#include "actors/stats/HealthComponent.h"

namespace Tarvic::Framework {

void HealthComponent::SetCurrentHealth(float value) {
  // Blocks healing as well as damage, but not writes made directly to the record.
  if (!immortal) {
    SetCurrent(value);
  }
}

void HealthComponent::OnAddListener(IActor& owner) {
  owner.ActorAction().OnInitHPComplete.Add(this, &HealthComponent::OnInitHPComplete);
}

void HealthComponent::OnRemoveListener(IActor& owner) {
  owner.ActorAction().OnInitHPComplete.Remove(this, &HealthComponent::OnInitHPComplete);
  StopFollowing();
}

void HealthComponent::OnInitHPComplete(StatsPtr record) {
  Follow(record);
  // Writing the record's own numbers back announces the health, even if neither number changes.
  SetMaxHealth(record->BaseValue());
  SetCurrentHealth(record->Value());
}

void HealthComponent::Announce() {
  actor->ActorAction().OnHealthChanged(*this);
}

}  // namespace Tarvic::Framework
