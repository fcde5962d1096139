#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/ContactFilter.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/JointProxy.h"

namespace engine::detail {

/// Runs the active physics components in Bullet.
///
/// The components are plain data. Each step reads them afresh and passes on what has changed, so game code
/// never has to announce a change. Every list is in the order of switching on, which makes a run repeatable.
class Simulation {
public:
  void Add(RigidBody& body);
  void Add(Collider& collider);
  void Add(ConfigurableJoint& joint);
  void Add(SpringJoint& tether);
  void Remove(const RigidBody& body);
  void Remove(const Collider& collider);
  void Remove(const ConfigurableJoint& joint);
  void Remove(const SpringJoint& tether);

  void Step(float seconds, Vec3 gravity);

  /// Puts the bodies' transforms that far between the last two steps, until `RestorePoses`.
  void ShowPoses(float fraction);
  void RestorePoses();

  /// A query refreshes those that it looks at.
  const std::vector<std::unique_ptr<ColliderProxy>>& Colliders() const { return colliders; }

  ContactFilter filter;

private:
  void ReadScene(float subStep, Vec3 gravity);
  void SubStep(float seconds, float progress);
  void StopAtWalls(BodyProxy& body);

  BodyProxy* BodyOn(const Transform& transform) const;
  BodyProxy* BodyAtOrAbove(const Transform& transform) const;

  BulletWorld bullet{filter};
  Solid ground{bullet.Native()};  ///< What a joint without a connected body holds on to.
  std::vector<std::unique_ptr<BodyProxy>> bodies;
  std::vector<std::unique_ptr<ColliderProxy>> colliders;
  std::vector<std::unique_ptr<JointProxy>> joints;
  std::vector<SpringJoint*> tethers;
  std::unordered_map<const Transform*, BodyProxy*> bodyByTransform;  ///< Never iterated.
  ContactTracker contacts;
  std::uint64_t nextColliderId = 0;
};

}  // namespace engine::detail
