#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/physics/ContactListener.h"

class btPersistentManifold;

namespace engine::detail {

class ColliderProxy;
class ContactFilter;

/// Remembers which colliders touch, and tells the listeners of those that have just begun to.
class ContactTracker {
public:
  /// After each sub-step, since a bounce may be over by the end of the step.
  void NoteCollision(const btPersistentManifold& manifold);
  void FindTriggers(std::span<const std::unique_ptr<ColliderProxy>> colliders, const ContactFilter& filter);

  /// Ends the step. Listeners may do anything to the scene.
  void Deliver();

private:
  struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
    std::optional<Collision> collision;  ///< As the first sees it; none for a trigger.
  };
  /// By the colliders' ids, the lower first.
  using Contacts = std::map<std::pair<std::uint64_t, std::uint64_t>, Contact>;

  void Note(const ColliderProxy& a, const ColliderProxy& b, std::optional<Collision> collision);

  Contacts touching;
  Contacts touchingBefore;
};

}  // namespace engine::detail
