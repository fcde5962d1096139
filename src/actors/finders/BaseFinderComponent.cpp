/*
 * Finds and holds an actor's target. A search comes from the actor's `OnFindTarget` event or from
 * a frame countdown, gathers the colliders around, and hands the nearest match to `SetTarget`,
 * which also takes targets set from outside. Subclasses decide when to subscribe and when to count
 * down.
 */
#include "actors/finders/BaseFinderComponent.h"

#include "engine/physics/Physics.h"

namespace Tarvic::Framework {

int DistanceComparer::Compare(const Collider& x, const Collider& y) const {
  const Vec3 origin = compareTransform->Position();
  const float toX = SquaredLength(x.transform().Position() - origin);
  const float toY = SquaredLength(y.transform().Position() - origin);
  // Squared distances keep the same order without a root. Distances of 3 and 4 give 9 and 16, so
  // the result is 0 - 1 = -1.
  return (toX > toY) - (toX < toY);
}

void BaseFinderComponent::AwakeComponent(IActor& owner) {
  BaseComponent::AwakeComponent(owner);
  countUpdateFindTarget = maxUpdateFindTarget;
}

void BaseFinderComponent::Subscribe(ActorAction& events) {
  // The method is virtual, so the event reaches a subclass's override.
  events.OnFindTarget.Add(this, &BaseFinderComponent::OnFindTarget);
  events.OnSetTarget.Add(this, &BaseFinderComponent::SetTarget);
}

void BaseFinderComponent::Unsubscribe(ActorAction& events) {
  events.OnFindTarget.Remove(this, &BaseFinderComponent::OnFindTarget);
  events.OnSetTarget.Remove(this, &BaseFinderComponent::SetTarget);
}

void BaseFinderComponent::SetTarget(Ref<Framework::Actor> value) {
  target = value;
  if (target) {
    // One handler is enough, and a finder that keeps finding the same actor must not pile them up.
    target->ActorAction().OnDie.Remove(this, &BaseFinderComponent::OnTargetDie);
    target->ActorAction().OnDie.Add(this, &BaseFinderComponent::OnTargetDie);
  }
  actor->ActorAction().OnTargetChanged();
}

void BaseFinderComponent::OnTargetDie(IActor& dying) {
  // A former target keeps its handler, so its death must not clear the present one.
  if (removeTargetWhenKilled && &dying == target.Get()) {
    target = {};
  }
}

void BaseFinderComponent::OnFindTarget(bool) {
  auto colliders = Use<Physics>().OverlapSphere(transform().Position(), radius, layer);
  const DistanceComparer comparer{transform()};
  std::ranges::stable_sort(colliders, [&](auto& x, auto& y) { return comparer.Compare(*x, *y) < 0; });
  for (const Ref<Collider>& collider : colliders) {
    // The colliders are sorted by now, so the first to pass both checks is the nearest.
    if (!collider->object().HasTag(tag)) {
      continue;
    }
    if (const auto found = collider->object().Get<Framework::Actor>()) {
      SetTarget(found);
      return;
    }
  }
}

bool BaseFinderComponent::CountDown() {
  // From a count of 3, four calls bring it to -1 and the fifth answers true. It then stays there
  // until `SearchWhenDue` restarts it.
  if (countUpdateFindTarget < 0) {
    return true;
  }
  --countUpdateFindTarget;
  return false;
}

void BaseFinderComponent::SearchWhenDue() {
  if (CountDown()) {
    OnFindTarget(false);
    countUpdateFindTarget = maxUpdateFindTarget;
  }
}

}  // namespace Tarvic::Framework
