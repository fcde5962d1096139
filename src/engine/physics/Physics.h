#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/System.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace detail {
class Simulation;
}

enum class Triggers { Include, Ignore };

struct RaycastHit {
  Ref<Collider> collider;
  Ref<Transform> transform;  ///< That of the collider's body, or its own when it has none.
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// The physical world: its settings and its queries. Reach it with `Use<Physics>()`.
///
/// Queries see active colliders where their transforms stand now, and answer in a repeatable order.
class Physics : public System {
public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  Physics();
  ~Physics() override;

  Vec3 gravity{0, -9.81f, 0};  ///< It stays across scene changes.

  /// Stops collisions and triggers between two layers. A body passes through another only when all of its
  /// solid colliders ignore all of the other's.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  /// The same for two colliders, until one of them is destroyed.
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

  /// The nearest collider along a ray. One that holds the origin is not hit.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                    LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include);
  /// Every collider along a ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                     LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include);

  std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers = kAllLayers,
                                           Triggers triggers = Triggers::Include);
  bool CheckSphere(Vec3 centre, float radius, LayerMask layers = kAllLayers,
                   Triggers triggers = Triggers::Include);
  /// The box lies along the world's axes.
  bool CheckBox(Vec3 centre, Vec3 size, LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include);

  /// For the components of this folder.
  detail::Simulation& Simulation() { return *simulation; }

private:
  void BeginFrame(float realDelta) override;
  void Step() override;
  void Animate() override;

  std::unique_ptr<detail::Simulation> simulation;
};

}  // namespace engine
