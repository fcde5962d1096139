/*
 * Takes game code's requests and keeps them as plain vectors until a step hands them to Bullet.
 * Impulses change the velocity at once through `SetVelocity`, while lasting forces gather in
 * `acceleration`, which `BodyProxy::BeginStep` uses and clears. The body is registered with the
 * simulation only while it is active.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Tuning.h"

namespace engine {

Vec3 RigidBody::Position() const {
  return transform().Position();
}

void RigidBody::SetVelocity(Vec3 value) {
  if (!isKinematic) {
    velocity = value * constraints.move;
  }
}

void RigidBody::SetAngularVelocity(Vec3 value) {
  if (!isKinematic) {
    angularVelocity = value * constraints.turn;
  }
}

void RigidBody::AddForce(Vec3 amount, ForceMode mode) {
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) {
    // A force of 10 on a mass of 2 becomes an acceleration of 5.
    amount /= std::max(mass, detail::kSmallestMass);
  }
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    acceleration += amount;
  } else {
    SetVelocity(velocity + amount);
  }
}

void RigidBody::AddRelativeForce(Vec3 amount, ForceMode mode) {
  AddForce(transform().Rotation() * amount, mode);
}

void RigidBody::OnActivate() {
  Use<Physics>().Simulation().Add(*this);
}

void RigidBody::OnDeactivate() {
  Use<Physics>().Simulation().Remove(*this);
  velocity = angularVelocity = acceleration = Vec3(0);
}

}  // namespace engine
