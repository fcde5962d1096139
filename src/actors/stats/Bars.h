#pragma once

#include "actors/IActor.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// The bars sit on the actor's own object; the controls that they drive may be anywhere.
namespace Tarvic::Framework {

class HealthBarImage : public Behaviour, public IListener {
public:
  void OnAddListener(IActor& actor) override;
  void OnRemoveListener(IActor& actor) override;

  Ref<Image> healthBar;
  float duration = 0.3f;

private:
  void OnHealthChanged(IHealthComponent& health);
};

/// Counts to the new health, always over one second.
class HealthBarText : public Behaviour, public IListener {
public:
  void OnAddListener(IActor& actor) override;
  void OnRemoveListener(IActor& actor) override;
  int CurValue() const { return curValue; }
  void SetCurValue(int value);

  Ref<Label> txtHealth;
  float duration = 0.3f;

private:
  void OnHealthChanged(IHealthComponent& health);

  int curValue = 0;
};

class ManaBarImage : public Behaviour, public IAwake, public IDestroy {
public:
  void AwakeComponent(IActor& actor) override;
  void DestroyComponent(IActor& actor) override;

  Ref<Image> imgManaBar;
  float duration = 0.5f;

private:
  void OnManaChanged(IManaComponent& mana);
};

/// Shows the new mana at once.
class ManaBarText : public Behaviour, public IStart, public IDestroy {
public:
  void StartComponent(IActor& actor) override;
  void DestroyComponent(IActor& actor) override;

  Ref<Label> txtMana;
  float duration = 0.3f;

private:
  void OnManaChanged(IManaComponent& mana);
};

}  // namespace Tarvic::Framework

/// A second health bar with its own pace, which is full at once whenever health is initialised.
class HPFake : public HealthBarImage {
public:
  HPFake() { duration = 0.15f; }

  void OnAddListener(IActor& actor) override;
  void OnRemoveListener(IActor& actor) override;

private:
  void OnInitHPComplete(StatsPtr stats);
};
