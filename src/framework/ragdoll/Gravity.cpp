/*
 * Replaces a body's velocity with one of the given speed towards a point, one frame after the
 * request.
 */
#include "framework/ragdoll/Gravity.h"

#include "engine/physics/RigidBody.h"

namespace Tarvic::Framework {

void Gravity::AddGravity(Collider& other, Vec3 target, float speed) {
  if (const auto body = other.AttachedBody()) {
    StartRoutine(Pull(other, body, target, speed));
  }
}

void Gravity::OnCreate() {
  sphere = object().Get<SphereCollider>();
  gravityRadius = sphere->radius;
}

Routine Gravity::Pull(Ref<Collider> other, Ref<RigidBody> body, Vec3 target, float speed) {
  co_await WaitFor::NextFrame();
  // Either may have gone during the wait, so both are checked again. The direction is taken from
  // the collider's position now, not at the request.
  if (other && body) {
    tempVelocity = Normalized(target - other->transform().Position()) * speed;
    body->SetVelocity(tempVelocity);
  }
}

}  // namespace Tarvic::Framework
