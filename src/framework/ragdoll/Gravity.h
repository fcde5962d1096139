#pragma once

#include "engine/physics/Collider.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

class ConfigGravity : public Behaviour {};

/// A sphere that sends bodies towards a point.
class Gravity : public Behaviour {
public:
  float GRAVITY_PULL = 0.78f;
  float gravityRadius = 1;  ///< Becomes the sphere's when it wakes.
  Vec3 tempVelocity;        ///< The last one given.

  bool Stop() const { return stop; }

  /// In the next frame, sets the collider's body moving towards `target`. Without a body nothing happens.
  void AddGravity(Collider& other, Vec3 target, float speed);
  void DisableSphere() { sphere->SetEnabled(false); }
  void EnableSphere() { sphere->SetEnabled(true); }

private:
  void OnCreate() override;
  Routine Pull(Ref<Collider> other, Ref<RigidBody> body, Vec3 target, float speed);

  bool stop = false;
  Ref<SphereCollider> sphere;
};

}  // namespace Tarvic::Framework
