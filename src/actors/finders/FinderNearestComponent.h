#pragma once

#include "actors/finders/BaseFinderComponent.h"

namespace Tarvic::Framework {

/// Replaces its target with the nearest one at every search.
class FinderNearestComponent : public BaseFinderComponent, public IListener {
public:
  void OnAddListener(IActor& owner) override { Subscribe(owner.ActorAction()); }
  void OnRemoveListener(IActor& owner) override { Unsubscribe(owner.ActorAction()); }

  bool findWhenTargetNull = false;  ///< Suspends the periodic search while it has a target.

private:
  void OnFrame() override {
    if (autoFindTarget && !(findWhenTargetNull && target)) {
      SearchWhenDue();
    }
  }
};

}  // namespace Tarvic::Framework
