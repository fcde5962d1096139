/*
 * Gathers the parts of an actor's own object once, at creation, and relays the engine's moments to
 * them through one list for each moment interface. The lists hold references rather than parts,
 * and ForwardMoment skips those whose part is gone. OnCreate has to run first, because the other
 * moments walk the lists that it fills.
 */
#include "actors/Actor.h"

#include "actors/NullParts.h"

namespace Tarvic::Framework {

void Actor::OnCreate() {
  SceneObject& host = object();
  // The null parts must be added before the lists below are gathered: each is an IAwake too, and
  // learns its actor through AwakeComponent.
  movementComponent = FindOrAddPart<IMovementComponent, NullMovementComponent>(host);
  brainComponent = FindOrAddPart<IBrainComponent, NullBrainComponent>(host);
  stateComponent = FindOrAddPart<IStateComponent, NullStateComponent>(host);
  statsComponent = FindOrAddPart<IStatsComponent, NullStatsComponent>(host);
  healthComponent = FindOrAddPart<IHealthComponent, NullHealthComponent>(host);
  manaComponent = FindOrAddPart<IManaComponent, NullManaComponent>(host);
  animComponent = FindOrAddPart<IAnimComponent, NullAnimComponent>(host);
  skillComponent = FindOrAddPart<ISkillComponent, NullSkillComponent>(host);
  finderComponent = FindOrAddPart<IFinderComponent, NullFinderComponent>(host);

  AwakeComponents = host.GetAll<IAwake>();
  EnableComponents = host.GetAll<IEnable>();
  StartComponents = host.GetAll<IStart>();
  UpdateComponents = host.GetAll<IUpdate>();
  DisableComponents = host.GetAll<IDisable>();
  DestroyComponents = host.GetAll<IDestroy>();
  ListenerComponents = host.GetAll<IListener>();

  ForwardMoment(AwakeComponents, &IAwake::AwakeComponent, *this);
  // By now the parts built on BaseComponent know their actor, so handlers added here can use it.
  ForwardMoment(ListenerComponents, &IListener::OnAddListener, *this);
}

void Actor::OnActivate() {
  ForwardMoment(EnableComponents, &IEnable::EnableComponent, *this);
}

void Actor::OnFirstFrame() {
  ForwardMoment(StartComponents, &IStart::StartComponent, *this);
}

void Actor::OnFrame() {
  ForwardMoment(UpdateComponents, &IUpdate::UpdateComponent);
}

void Actor::OnDeactivate() {
  ForwardMoment(DisableComponents, &IDisable::DisableComponent, *this);
}

void Actor::OnDestroy() {
  ForwardMoment(ListenerComponents, &IListener::OnRemoveListener, *this);
  ForwardMoment(DestroyComponents, &IDestroy::DestroyComponent, *this);
}

}  // namespace Tarvic::Framework
