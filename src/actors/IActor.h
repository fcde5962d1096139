#pragma once

#include "actors/PartInterfaces.h"

namespace Tarvic::Framework {

/// What parts and other actors see of an actor. The part getters throw until it has been created.
class IActor {
public:
  virtual ~IActor() = default;

  virtual Transform& Trans() const = 0;
  virtual bool IsDie() const = 0;
  virtual void SetIsDie(bool value) = 0;
  virtual void SetActorAction(Framework::ActorAction value) = 0;
  virtual Framework::ActorAction& ActorAction() = 0;
  virtual IMovementComponent& MovementComponent() const = 0;
  virtual IBrainComponent& BrainComponent() const = 0;
  virtual IStateComponent& StateComponent() const = 0;
  virtual IStatsComponent& StatsComponent() const = 0;
  virtual IHealthComponent& HealthComponent() const = 0;
  virtual IAnimComponent& AnimComponent() const = 0;
  virtual ISkillComponent& SkillComponent() const = 0;
  virtual IFinderComponent& FinderComponent() const = 0;
};

// The moments that an actor passes on to any behaviour of its own object, in component order.

class IAwake {
public:
  virtual ~IAwake() = default;
  virtual void AwakeComponent(IActor& actor) = 0;
};

class IEnable {
public:
  virtual ~IEnable() = default;
  virtual void EnableComponent(IActor& actor) = 0;
};

class IStart {
public:
  virtual ~IStart() = default;
  virtual void StartComponent(IActor& actor) = 0;
};

class IUpdate {
public:
  virtual ~IUpdate() = default;
  virtual void UpdateComponent() = 0;
};

class IDisable {
public:
  virtual ~IDisable() = default;
  virtual void DisableComponent(IActor& actor) = 0;
};

class IDestroy {
public:
  virtual ~IDestroy() = default;
  virtual void DestroyComponent(IActor& actor) = 0;
};

/// Adds its handlers after every `AwakeComponent`, and removes them before any `DestroyComponent`.
class IListener {
public:
  virtual ~IListener() = default;
  virtual void OnAddListener(IActor& actor) = 0;
  virtual void OnRemoveListener(IActor& actor) = 0;
};

}  // namespace Tarvic::Framework
