#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/ContactFilter.h"
#include "engine/physics/detail/Convert.h"

namespace engine::detail {
namespace {

/// A resting contact flickers about 0.
constexpr float kTouchingDistance = 0.01f;

const ColliderProxy& PartOf(const btCollisionObject& object, int index) {
  const auto& parts = Solid::Of(object).Parts();
  return *parts[std::clamp(index, 0, static_cast<int>(parts.size()) - 1)].collider;
}

bool IsOn(const Ref<Collider>& collider) {
  return collider && collider->IsActiveAndEnabled();
}

/// Calls `tell` on the listeners of a collider's object and of its body's.
template <class Tell>
void TellListeners(Collider& collider, Tell tell) {
  auto listeners = collider.object().GetAll<ContactListener>();
  if (const auto body = collider.AttachedBody(); body && &body->object() != &collider.object()) {
    const auto more = body->object().GetAll<ContactListener>();
    listeners.insert(listeners.end(), more.begin(), more.end());
  }
  for (const auto& listener : listeners) {
    if (const auto component = listener.template As<Component>();
        component && component->object().IsActive()) {
      Guarded("a contact", [&] { tell(*listener); });
    }
  }
}

}  // namespace

void ContactTracker::NoteCollision(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() < kTouchingDistance || point.getAppliedImpulse() > 0) {
      Note(PartOf(*manifold.getBody0(), point.m_index0), PartOf(*manifold.getBody1(), point.m_index1),
           Collision{{},
                     FromBullet(point.getPositionWorldOnB()),
                     FromBullet(point.m_normalWorldOnB),
                     point.getAppliedImpulse()});
    }
  }
}

void ContactTracker::FindTriggers(std::span<const std::unique_ptr<ColliderProxy>> colliders,
                                  const ContactFilter& filter) {
  for (const auto& trigger : colliders) {
    if (!trigger->collider.isTrigger) {
      continue;
    }
    for (const auto& other : colliders) {
      const bool seenFromOtherSide = other->collider.isTrigger && other->id <= trigger->id;
      if (!seenFromOtherSide && trigger->Placed().IsNear(other->Placed()) &&
          filter.Allows(*trigger, *other) && trigger->Placed().Overlaps(other->Placed())) {
        Note(*trigger, *other, std::nullopt);
      }
    }
  }
}

void ContactTracker::Note(const ColliderProxy& a, const ColliderProxy& b,
                          std::optional<Collision> collision) {
  if (a.id < b.id) {
    touching.try_emplace({a.id, b.id}, Contact{a.collider, b.collider, collision});
    return;
  }
  if (collision) {
    collision->normal = -collision->normal;
  }
  touching.try_emplace({b.id, a.id}, Contact{b.collider, a.collider, collision});
}

void ContactTracker::Deliver() {
  for (const auto& [ids, contact] : touching) {
    if (touchingBefore.contains(ids) || !IsOn(contact.first) || !IsOn(contact.second)) {
      continue;
    }
    const auto tell = [&](const Ref<Collider>& own, const Ref<Collider>& other, float side) {
      if (!own) {
        return;
      }
      TellListeners(*own, [&](ContactListener& listener) {
        if (!other) {
          return;
        }
        if (const auto& collision = contact.collision) {
          listener.OnCollisionEnter({other, collision->point, collision->normal * side, collision->impulse});
        } else {
          listener.OnTriggerEnter(*other);
        }
      });
    };
    tell(contact.first, contact.second, 1);
    tell(contact.second, contact.first, -1);
  }
  touchingBefore = std::exchange(touching, {});
}

}  // namespace engine::detail
