#pragma once

#include "actors/IActor.h"

namespace Tarvic::Framework {

class IBaseComponent {
public:
  virtual ~IBaseComponent() = default;
  virtual void SetActor(Ref<IActor> value) = 0;
  virtual Ref<IActor> Actor() const = 0;
};

/// The usual base of an actor's part. The engine calls its own moments directly, in no fixed order with the
/// actor's; a part that wants them from the actor implements `IStart`, `IUpdate` and their like.
class BaseComponent : public Behaviour, public IBaseComponent, public IAwake {
public:
  void SetActor(Ref<IActor> value) override { actor = value; }
  Ref<IActor> Actor() const override { return actor; }
  void AwakeComponent(IActor& owner) override { actor = owner; }

protected:
  Ref<IActor> actor;  ///< Empty until the actor has been created.
};

}  // namespace Tarvic::Framework
