/*
 * Shows health and mana as filled images and as numbers, driven by the actor's change events. Each
 * bar adds its handlers in one lifecycle call and removes the same ones in the matching call, so
 * the two have to stay in step. Images move to the new fraction over their duration, and the
 * health number counts towards its target through a getter and a setter.
 */
#include "actors/stats/Bars.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace Tarvic::Framework {

void HealthBarImage::OnAddListener(IActor& actor) {
  actor.ActorAction().OnHealthChanged.Add(this, &HealthBarImage::OnHealthChanged);
}

void HealthBarImage::OnRemoveListener(IActor& actor) {
  actor.ActorAction().OnHealthChanged.Remove(this, &HealthBarImage::OnHealthChanged);
}

void HealthBarImage::OnHealthChanged(IHealthComponent& health) {
  // Health has an upper limit but no lower one: -5 of 100 is a fraction of -0.05, which is shown
  // as 0.
  TweenFill(*healthBar, Clamp01(health.Percent()), duration);
}

void HealthBarText::OnAddListener(IActor& actor) {
  actor.ActorAction().OnHealthChanged.Add(this, &HealthBarText::OnHealthChanged);
}

void HealthBarText::OnRemoveListener(IActor& actor) {
  actor.ActorAction().OnHealthChanged.Remove(this, &HealthBarText::OnHealthChanged);
}

// Stores each step of the count, so that CurValue matches the number on show even when the next
// change arrives midway.
void HealthBarText::SetCurValue(int value) {
  curValue = value;
  txtHealth->SetText(std::to_string(value));
}

void HealthBarText::OnHealthChanged(IHealthComponent& health) {
  TweenProperty(*this, &HealthBarText::CurValue, &HealthBarText::SetCurValue,
                Saturate(health.CurrentHealth()), 1);
}

void ManaBarImage::AwakeComponent(IActor& actor) {
  actor.ActorAction().OnManaChanged.Add(this, &ManaBarImage::OnManaChanged);
}

void ManaBarImage::DestroyComponent(IActor& actor) {
  actor.ActorAction().OnManaChanged.Remove(this, &ManaBarImage::OnManaChanged);
}

void ManaBarImage::OnManaChanged(IManaComponent& mana) {
  TweenFill(*imgManaBar, Clamp01(mana.Percent()), duration);
}

void ManaBarText::StartComponent(IActor& actor) {
  actor.ActorAction().OnManaChanged.Add(this, &ManaBarText::OnManaChanged);
}

void ManaBarText::DestroyComponent(IActor& actor) {
  actor.ActorAction().OnManaChanged.Remove(this, &ManaBarText::OnManaChanged);
}

void ManaBarText::OnManaChanged(IManaComponent& mana) {
  txtMana->SetText(std::to_string(Saturate(mana.CurrentMana())));
}

}  // namespace Tarvic::Framework

void HPFake::OnAddListener(IActor& actor) {
  // Without the base call this bar would fill up on initialisation but miss the health changes
  // after it.
  HealthBarImage::OnAddListener(actor);
  actor.ActorAction().OnInitHPComplete.Add(this, &HPFake::OnInitHPComplete);
}

void HPFake::OnRemoveListener(IActor& actor) {
  HealthBarImage::OnRemoveListener(actor);
  actor.ActorAction().OnInitHPComplete.Remove(this, &HPFake::OnInitHPComplete);
}

void HPFake::OnInitHPComplete(StatsPtr) {
  // Written directly, without a tween and without a look at the record.
  healthBar->fillAmount = 1;
}
