/*
 * Keeps one target until it is lost: without one it searches on the countdown, and with one it can
 * check the distance.
 */
#include "actors/finders/FinderComponent.h"

namespace Tarvic::Framework {

void FinderComponent::AwakeComponent(IActor& owner) {
  BaseFinderComponent::AwakeComponent(owner);
  Subscribe(owner.ActorAction());
}

void FinderComponent::OnDestroy() {
  if (actor) {
    Unsubscribe(actor->ActorAction());
  }
}

void FinderComponent::OnFindTarget(bool force) {
  // `force` lets an event replace a target that is still held.
  if (force || !target) {
    BaseFinderComponent::OnFindTarget(force);
  }
}

void FinderComponent::ChangeTargetWhenTooFar() {
  if (target && glm::distance(actor->Trans().Position(), target->Trans().Position()) > radius) {
    SetTarget({});
  }
}

void FinderComponent::OnFrame() {
  if (!autoFindTarget) {
    return;
  }
  if (!target) {
    SearchWhenDue();
  } else if (changeTargetWhenTooFar && CountDown()) {
    // The count is not restarted here, so once it has run out the distance is checked each frame,
    // and after a drop the next search is due at once.
    ChangeTargetWhenTooFar();
  }
}

}  // namespace Tarvic::Framework
