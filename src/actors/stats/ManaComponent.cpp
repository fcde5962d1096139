/*
 * Takes over the MANA record once it is initialised and passes its changes on as OnManaChanged.
 */
#include "actors/stats/ManaComponent.h"

namespace Tarvic::Framework {

void ManaComponent::OnAddListener(IActor& owner) {
  owner.ActorAction().OnInitManaComplete.Add(this, &ManaComponent::OnInitManaComplete);
}

void ManaComponent::OnRemoveListener(IActor& owner) {
  owner.ActorAction().OnInitManaComplete.Remove(this, &ManaComponent::OnInitManaComplete);
  // The stats part still holds the record, so a handler left on it could be called after this
  // component is gone.
  StopFollowing();
}

void ManaComponent::OnInitManaComplete(StatsPtr record) {
  Follow(record);
  SetCurrentMana(record->Value());
  SetMaxMana(record->BaseValue());
}

void ManaComponent::Announce() {
  actor->ActorAction().OnManaChanged(*this);
}

}  // namespace Tarvic::Framework
