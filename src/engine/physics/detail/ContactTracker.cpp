/*
 * Finds overlaps with triggers and reports each one when it begins. `FindTriggers` gathers them in
 * `touching`, and `Deliver` tells the listeners on both sides of those that were not in
 * `touchingBefore`. The maps then change places, so an overlap that ends and returns is told
 * again.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/ContactFilter.h"

namespace engine::detail {
namespace {

bool IsOn(const Ref<Collider>& collider) {
  return collider && collider->IsActiveAndEnabled();
}

/// Tells the listeners of a collider's object and of its body's.
/// An earlier listener may have destroyed either.
void Tell(const Ref<Collider>& own, const Ref<Collider>& other) {
  if (!own) {
    return;
  }
  auto listeners = own->object().GetAll<ContactListener>();
  // A body on the collider's own object is skipped, since its listeners are already in the list
  // and would be told twice.
  if (const auto body = own->AttachedBody(); body && &body->object() != &own->object()) {
    const auto more = body->object().GetAll<ContactListener>();
    listeners.insert(listeners.end(), more.begin(), more.end());
  }
  for (const auto& listener : listeners) {
    if (const auto component = listener.As<Component>();
        other && component && component->object().IsActive()) {
      Guarded("a contact", [&] { listener->OnTriggerEnter(*other); });
    }
  }
}

}  // namespace

void ContactTracker::FindTriggers(std::span<const std::unique_ptr<ColliderProxy>> colliders,
                                  const ContactFilter& filter) {
  for (const auto& trigger : colliders) {
    if (!trigger->collider.isTrigger) {
      continue;
    }
    for (const auto& other : colliders) {
      // Two triggers with ids 4 and 7 are met twice by these loops; only the turn of 4 counts. The
      // equal case keeps a trigger from meeting itself.
      const bool seenFromOtherSide = other->collider.isTrigger && other->id <= trigger->id;
      if (!seenFromOtherSide && trigger->Placed().IsNear(other->Placed()) &&
          filter.Allows(*trigger, *other) && trigger->Placed().Overlaps(other->Placed())) {
        const auto [first, second] =
            std::minmax({trigger.get(), other.get()}, [](auto a, auto b) { return a->id < b->id; });
        // An overlap that is already known is left as it is, so several searches before one
        // `Deliver` add up.
        touching.try_emplace({first->id, second->id}, Contact{first->collider, second->collider});
      }
    }
  }
}

void ContactTracker::Deliver() {
  for (const auto& [ids, contact] : touching) {
    if (touchingBefore.contains(ids) || !IsOn(contact.first) || !IsOn(contact.second)) {
      continue;
    }
    Tell(contact.first, contact.second);
    Tell(contact.second, contact.first);
  }
  touchingBefore = std::exchange(touching, {});
}

}  // namespace engine::detail
