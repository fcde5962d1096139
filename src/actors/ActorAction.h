#pragma once

#include <memory>
#include <vector>

#include "framework/Prelude.h"

class IState;
using StatePtr = std::shared_ptr<IState>;

namespace Tarvic::Framework {

class Actor;
class IActor;
class IHealthComponent;
class IManaComponent;
class Stats;
struct AnimationInfo;
struct EventInfo;
using StatsPtr = std::shared_ptr<Stats>;

/// The events through which the parts of one actor talk. Subscriptions outlast deactivation and pooling.
struct ActorAction {
  HandlerChain<const std::vector<StatePtr>&> OnBrainAddState;
  /// The brain's states are registered: the time to look them up, and to enter the first one.
  HandlerChain<> OnBrainAddStateComplete;
  HandlerChain<StatePtr> OnBrainChangeState;
  HandlerChain<StatePtr> OnStateChanged;
  HandlerChain<StatsPtr> OnInitHPComplete;
  HandlerChain<StatsPtr> OnInitManaComplete;
  HandlerChain<IHealthComponent&> OnHealthChanged;
  HandlerChain<IManaComponent&> OnManaChanged;
  /// The senders of these two reuse their records: copy what you keep.
  HandlerChain<const AnimationInfo&, const EventInfo&> OnAnimationEvent;
  HandlerChain<const AnimationInfo&> OnAnimationComplete;
  HandlerChain<Vec3> OnMove;
  /// Asks the finder to search; with true, even though it has a target.
  HandlerChain<bool> OnFindTarget;
  HandlerChain<Ref<Actor>> OnSetTarget;
  HandlerChain<IActor&> OnDie;
  HandlerChain<> OnTargetChanged;
};

}  // namespace Tarvic::Framework
