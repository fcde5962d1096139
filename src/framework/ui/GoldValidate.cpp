/*
 * Ties the currency labels to their change events for as long as they are active. Activation sets
 * the starting value and adds the listener, and deactivation removes it, so the two must stay
 * paired.
 */
#include "framework/ui/GoldValidate.h"

#include "data/DataManager.h"
#include "framework/events/GameEvents.h"

namespace {

int SavedGold() {
  return DataManager::Instance().GameCurrencyPrefs().gold;
}

}  // namespace

void GoldValidate::OnActivate() {
  currencyValue = SavedGold();
  if (hasShownGold) {
    // The gold may have changed while nobody listened.
    SetCurrencyValue(currencyValue);
  }
  Server::Get<OnGoldChanged>().AddListener(this, &GoldValidate::OnHEPChanged);
}

// From here on, a new activation writes the total at once instead of leaving the text to the first
// frame.
void GoldValidate::OnFirstFrame() {
  hasShownGold = true;
  OnHEPChanged(SavedGold());
}

void GoldValidate::OnDeactivate() {
  Server::Get<OnGoldChanged>().RemoveListener(this, &GoldValidate::OnHEPChanged);
}

void GemValidate::OnActivate() {
  currencyValue = SavedGold();
  // The leading colons name the global event, which the member function of the same name would
  // otherwise hide.
  Server::Get<::OnGemChanged>().AddListener(this, &GemValidate::OnGemChanged);
}

void GemValidate::OnDeactivate() {
  Server::Get<::OnGemChanged>().RemoveListener(this, &GemValidate::OnGemChanged);
}

void EnergyValidate::OnActivate() {
  currencyValue = SavedGold();
  Server::Get<::OnEnergyChanged>().AddListener(this, &EnergyValidate::OnEnergyChanged);
}

void EnergyValidate::OnDeactivate() {
  Server::Get<::OnEnergyChanged>().RemoveListener(this, &EnergyValidate::OnEnergyChanged);
}
