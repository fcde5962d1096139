/*
 * Shows an amount on a label and lets it run to a new total. An event handler calls CountTo, whose
 * tween reads the amount through the getter and writes it through the setter, which also updates
 * the text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"

/// A label that counts up or down to a new total.
template <class Amount>
class CurrencyCounter : public Behaviour {
public:
  Ref<Label> txtCoin;

  Amount CurrencyValue() const { return currencyValue; }
  void SetCurrencyValue(Amount value) {
    currencyValue = value;
    txtCoin->SetText(std::to_string(value));
  }

protected:
  void CountTo(Amount total) {
    // The time is fixed, so a change of 10 takes as long as one of 10000.
    constexpr float kSeconds = 0.5f;
    TweenProperty(*this, &CurrencyCounter::CurrencyValue, &CurrencyCounter::SetCurrencyValue, total,
                  kSeconds);
  }

  // During a count this is the number on the label, not the total it is heading for. Setting it
  // directly leaves the text alone.
  Amount currencyValue = 0;
};

/// Shows the player's gold.
class GoldValidate : public CurrencyCounter<int> {
public:
  void OnHEPChanged(int value) { CountTo(value); }

private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  bool hasShownGold = false;
};

class GemValidate : public CurrencyCounter<int64_t> {
public:
  void OnGemChanged(int64_t value) { CountTo(value); }
  void OnClick() {}

private:
  void OnActivate() override;
  void OnDeactivate() override;
};

class EnergyValidate : public CurrencyCounter<int64_t> {
public:
  void OnEnergyChanged(int64_t value) { CountTo(value); }
  void OnClick() {}

private:
  void OnActivate() override;
  void OnDeactivate() override;
};
