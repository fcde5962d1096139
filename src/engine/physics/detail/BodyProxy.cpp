/*
 * Carries a body's pose and velocity from its transform into Bullet before a step and back again
 * after it. `current` links the two sides: it holds the pose last read from the transform, so any
 * difference shows that game code has moved the object. For drawing, `PrepareToShow`, `Show` and
 * `Restore` lend the transform a blended pose. `Restore` has to run before the next
 * `ReadTransform`, which would otherwise take that pose for a move by game code.
 */
#include "engine/physics/detail/BodyProxy.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/SpringJoint.h"
#include "engine/physics/detail/Convert.h"

namespace engine::detail {

void BodyProxy::ReadTransform() {
  const Pose now = WorldPose();
  const bool moved = now.position != current.position || now.rotation != current.rotation;
  // A kinematic body starts its travel from its last pose. Any other starts from where it stands
  // now, so a jump made by game code is not blended when shown.
  previous = placed && body.isKinematic ? current : now;
  current = now;
  // A kinematic body travels to its new place during the step, so that it pushes what is in its way.
  if (!placed || (moved && !body.isKinematic)) {
    solid.SetOrigin(Origin());
  }
  placed = true;
  parts.clear();
  depth = 0;
  for (auto above = body.transform().Parent(); above; above = above->Parent()) {
    ++depth;
  }
}

void BodyProxy::BeginStep(Vec3 gravity) {
  solid.Configure(body.isKinematic ? Solid::Kind::Kinematic : Solid::Kind::Dynamic, parts, body.mass,
                  body.inertiaScale);
  if (body.isKinematic) {
    body.velocity = body.angularVelocity = Vec3(0);
  }
  btRigidBody& native = solid.Native();
  native.setLinearFactor(ToBullet(body.constraints.move));
  native.setAngularFactor(ToBullet(body.constraints.turn));
  native.setDamping(std::clamp(body.drag, 0.f, 1.f), std::clamp(body.angularDrag, 0.f, 1.f));
  native.setLinearVelocity(ToBullet(body.velocity * body.constraints.move));
  native.setAngularVelocity(ToBullet(body.angularVelocity * body.constraints.turn));
  // Bullet takes gravity as an acceleration and applies it in each sub-step, so the gathered
  // forces ride along with it, already divided by the mass.
  native.setGravity(ToBullet(body.acceleration + (body.useGravity ? gravity : Vec3(0))));
  body.acceleration = Vec3(0);
}

void BodyProxy::BeginSubStep(float seconds, float progress) {
  btRigidBody& native = solid.Native();
  subStepStart = native.getCenterOfMassPosition();
  if (body.isKinematic) {
    // Bullet works out its velocity from the difference between these two poses.
    const btTransform from = native.getWorldTransform();
    solid.SetOrigin(ToBullet(glm::mix(previous.position, current.position, progress),
                             glm::slerp(previous.rotation, current.rotation, progress)));
    native.setInterpolationWorldTransform(from);
  } else if (body.upright.stiffness != 0 || body.upright.damping != 0) {
    const btVector3 up = native.getWorldTransform().getBasis().getColumn(1);
    // An up axis of (-0.5, 0.87) gives atan2(0.5, 0.87), a lean of about 0.52 radians
    // anticlockwise; the minus sign on the stiffness turns it back.
    const float lean = std::atan2(-up.x(), up.y());
    const float torque =
        -body.upright.stiffness * lean - body.upright.damping * native.getAngularVelocity().z();
    native.applyTorqueImpulse({0, 0, torque * seconds});
  }
}

void BodyProxy::Pull(SpringJoint& tether, float seconds) {
  // The transform stands still during the step while the solid moves. The arm is therefore
  // measured against `current`, then carried along by the solid's own origin.
  const Vec3 arm =
      glm::inverse(current.rotation) * (body.transform().TransformPoint(tether.anchor) - current.position);
  const btVector3 end = solid.Origin() * ToBullet(arm);
  if (std::exchange(tether.autoConfigureConnectedAnchor, false)) {
    tether.connectedAnchor = FromBullet(end);
  }

  const btVector3 span = end - ToBullet(tether.connectedAnchor);
  const float length = span.length();
  const float longest = std::max(tether.maxDistance, 0.f);
  // With distances of 1 and 3, a length of 5 gives 2, a length of 0.4 gives -0.6 and a length of 2
  // gives 0. The inner `min` keeps the clamp's bounds in order.
  const float stretch = length - std::clamp(length, std::min(tether.minDistance, longest), longest);
  if (stretch == 0 || length < SIMD_EPSILON) {
    return;
  }

  // One implicit step of the spring. An explicit one blows up once a reeled-in rope is far too long.
  btRigidBody& native = solid.Native();
  // Points the way that makes the stretch worse: out from the anchor when the tether is too long,
  // towards it when too short.
  const btVector3 away = span / std::copysign(length, stretch);
  const float gain = tether.massScale * native.getInvMass() * seconds;
  const float resistance = tether.damper + tether.spring * seconds;
  const float pull = tether.spring * std::abs(stretch) + resistance * native.getLinearVelocity().dot(away);
  // The divisor bounds a stiff spring: without a damper, the change tends to the stretch divided
  // by `seconds`, plus the speed along `away`. The floor of 0 stops the damper from holding back a
  // body that is already returning fast enough.
  const float change = std::max(gain * pull / (1 + gain * resistance), 0.f);
  native.setLinearVelocity(native.getLinearVelocity() - away * native.getLinearFactor() * change);
}

void BodyProxy::EndStep() {
  if (body.isKinematic) {
    return;
  }
  body.velocity = FromBullet(solid.Native().getLinearVelocity());
  body.angularVelocity = FromBullet(solid.Native().getAngularVelocity());
  const btTransform origin = solid.Origin();
  body.transform().SetPosition(FromBullet(origin.getOrigin()));
  body.transform().SetRotation(FromBullet(origin.getRotation()));
  // Read back from the transform, not copied from Bullet: rounding on the way could differ, and
  // `ReadTransform` compares exactly.
  current = WorldPose();
}

void BodyProxy::PrepareToShow() {
  if (!placed || !body.interpolate || body.isKinematic) {
    return;
  }
  // A body that game code has moved since the step is shown where it was put.
  const Pose now = WorldPose();
  if (now.position == current.position && now.rotation == current.rotation) {
    shown = Shown{LocalPose(), LocalPose()};
  }
}

void BodyProxy::Show(float fraction) {
  if (shown) {
    body.transform().SetPosition(glm::mix(previous.position, current.position, fraction));
    body.transform().SetRotation(glm::slerp(previous.rotation, current.rotation, fraction));
    shown->shownLocal = LocalPose();
  }
}

void BodyProxy::Restore() {
  if (!shown) {
    return;
  }
  const Pose now = LocalPose();
  // Position and rotation are judged apart, so if game code has only turned the body since, the
  // turn stays and the position still goes back.
  if (now.position == shown->shownLocal.position) {
    body.transform().SetLocalPosition(shown->trueLocal.position);
  }
  if (now.rotation == shown->shownLocal.rotation) {
    body.transform().SetLocalRotation(shown->trueLocal.rotation);
  }
  shown.reset();
}

btTransform BodyProxy::Origin() const {
  return ToBullet(current.position, current.rotation);
}

BodyProxy::Pose BodyProxy::WorldPose() const {
  return {body.transform().Position(), body.transform().Rotation()};
}

BodyProxy::Pose BodyProxy::LocalPose() const {
  return {body.transform().LocalPosition(), body.transform().LocalRotation()};
}

}  // namespace engine::detail
