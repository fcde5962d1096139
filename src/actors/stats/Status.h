#pragma once

#include "actors/BaseComponent.h"

namespace Tarvic::Framework {

class IStatusComponent {
public:
  virtual ~IStatusComponent() = default;
};

/// Marks an actor as one that can bear a status.
class StatusComponent : public BaseComponent, public IStatusComponent {};

class IStatus {
public:
  virtual ~IStatus() = default;
  virtual void Init(IActor& actor) = 0;
  virtual void Apply() = 0;
  virtual void End() = 0;
};

/// A timed effect, on an object of its own that hangs under the actor.
class Status : public Behaviour, public IStatus {
public:
  /// Starts the time and applies it once.
  void Init(IActor& bearer) override;
  void Apply() override {}
  /// Called in every frame from the time's end on, unless it removes the object.
  void End() override {}

  Modifier modifier;  ///< Its duration is the status's length.
  StatsType statsType = StatsType::HP;
  bool disableTime = false;
  bool applyAfterInterval = false;
  float interval = 1;

protected:
  void OnFrame() override;

  Ref<IActor> actor;

private:
  float duration = 0;  ///< Seconds left.
  float nextTime = 0;  ///< It applies again once fewer seconds than this are left.
};

class ShieldStatus : public Status {
public:
  void End() override { Destroy(object()); }
};

}  // namespace Tarvic::Framework
