#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine::detail {

class ColliderProxy;
class Solid;

/// Decides which colliders may meet: by body, group, layer and single pair.
class ContactFilter {
public:
  void IgnoreLayers(int a, int b, bool ignore);
  void IgnorePair(Collider& a, Collider& b, bool ignore);

  bool Allows(const Collider& a, const Collider& b) const;
  /// Only during a step, when the colliders know their bodies.
  bool Allows(const ColliderProxy& a, const ColliderProxy& b) const;
  bool Allows(const Solid& a, const Solid& b) const;

private:
  using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

  std::array<LayerMask, 32> ignoredLayers{};
  std::vector<Pair> ignoredPairs;
};

}  // namespace engine::detail
