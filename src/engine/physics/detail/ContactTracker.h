#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "engine/physics/ContactListener.h"

namespace engine::detail {

class ColliderProxy;
class ContactFilter;

/// Remembers which colliders overlap a trigger, and tells the listeners of those that have just begun to.
class ContactTracker {
public:
  void FindTriggers(std::span<const std::unique_ptr<ColliderProxy>> colliders, const ContactFilter& filter);

  /// Ends the step. Listeners may do anything to the scene.
  void Deliver();

private:
  struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
  };
  /// By the colliders' ids, the lower first.
  using Contacts = std::map<std::pair<std::uint64_t, std::uint64_t>, Contact>;

  Contacts touching;
  Contacts touchingBefore;
};

}  // namespace engine::detail
