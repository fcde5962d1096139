#pragma once

#include "actors/IActor.h"

namespace Tarvic::Framework {

/// The hub of a fighting body. At creation it finds its parts on its own object, adds a null part for each
/// missing kind, and from then on passes the engine's moments on to them. Parts added later are not seen.
/// A subclass that overrides a moment calls this class's handling first.
class Actor : public Behaviour, public IActor {
public:
  Transform& Trans() const override { return transform(); }
  bool IsDie() const override { return isDie; }
  void SetIsDie(bool value) override { isDie = value; }
  void SetActorAction(Framework::ActorAction value) override { _actorAction = std::move(value); }
  /// Usable before creation.
  Framework::ActorAction& ActorAction() override { return _actorAction; }
  IMovementComponent& MovementComponent() const override { return *movementComponent; }
  IBrainComponent& BrainComponent() const override { return *brainComponent; }
  IStateComponent& StateComponent() const override { return *stateComponent; }
  IStatsComponent& StatsComponent() const override { return *statsComponent; }
  IHealthComponent& HealthComponent() const override { return *healthComponent; }
  IManaComponent& ManaComponent() const { return *manaComponent; }
  IAnimComponent& AnimComponent() const override { return *animComponent; }
  ISkillComponent& SkillComponent() const override { return *skillComponent; }
  IFinderComponent& FinderComponent() const override { return *finderComponent; }

protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDeactivate() override;
  void OnDestroy() override;

  bool isDie = false;

private:
  std::vector<Ref<IAwake>> AwakeComponents;
  std::vector<Ref<IEnable>> EnableComponents;
  std::vector<Ref<IStart>> StartComponents;
  std::vector<Ref<IUpdate>> UpdateComponents;
  std::vector<Ref<IDisable>> DisableComponents;
  std::vector<Ref<IDestroy>> DestroyComponents;
  std::vector<Ref<IListener>> ListenerComponents;

  Framework::ActorAction _actorAction;
  Ref<IMovementComponent> movementComponent;
  Ref<IBrainComponent> brainComponent;
  Ref<IStateComponent> stateComponent;
  Ref<IStatsComponent> statsComponent;
  Ref<IHealthComponent> healthComponent;
  Ref<IManaComponent> manaComponent;
  Ref<IAnimComponent> animComponent;
  Ref<ISkillComponent> skillComponent;
  Ref<IFinderComponent> finderComponent;
};

}  // namespace Tarvic::Framework
