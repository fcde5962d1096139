/*
 * Keeps one six-axis Bullet constraint in line with a configurable joint. `BeginStep` remakes the
 * constraint when either solid has changed, then places its frames, sets its limits and closes any
 * large tear. `BeginSubStep` renews the angular drives, whose strength depends on the current
 * angles and spin. `Release` is the one way out, whether a solid is replaced or forgotten.
 */
#include "engine/physics/detail/JointProxy.h"

#include <algorithm>
#include <array>

#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/Tuning.h"

namespace engine::detail {
namespace {

// Axes 0 to 2 slide and 3 to 5 turn, in Bullet as in the arrays here.
constexpr int kFirstAngularAxis = 3;

std::array<JointMotion, 6> Motions(const ConfigurableJoint& joint) {
  return {joint.xMotion,        joint.yMotion,        joint.zMotion,
          joint.angularXMotion, joint.angularYMotion, joint.angularZMotion};
}

/// The angles that Bullet's joint would measure for this rotation.
Vec3 JointAngles(Quat rotation) {
  btVector3 angles;
  btGeneric6DofSpring2Constraint::matrixToEulerXYZ(
      btMatrix3x3(ToBullet(glm::normalize(rotation))).transpose(), angles);
  return FromBullet(angles);
}

/// A point of an object's space, from its origin and in its axes but at the world's scale.
btVector3 Arm(const Transform& transform, Vec3 point) {
  return ToBullet(glm::inverse(transform.Rotation()) *
                  (transform.TransformPoint(point) - transform.Position()));
}

}  // namespace

void JointProxy::BeginStep(Solid* newOwn, Solid* newConnected, float subStep) {
  if (newOwn != own || newConnected != connected) {
    Release();
    // With a solid missing, or the same one at both ends, there is no constraint, and the other
    // methods do nothing.
    if (newOwn && newConnected && newOwn != newConnected) {
      own = newOwn;
      connected = newConnected;
      native.reset(new btGeneric6DofSpring2Constraint(
          own->Native(), connected->Native(), btTransform::getIdentity(), btTransform::getIdentity()));
      // `true` stops the two linked bodies from colliding with each other.
      world.addConstraint(native.get(), true);
    }
  }
  if (native) {
    native->setEnabled(own->IsDynamic() || connected->IsDynamic());
    target = JointAngles(joint.targetRotation);
    PlaceFrames();
    SetLimits(subStep);
    // Left to the solver, a tear that game code has made would close at a violent speed.
    Project();
  }
}

void JointProxy::PlaceFrames() {
  const Transform& transform = joint.transform();
  const Transform* other = joint.connectedBody ? &joint.connectedBody->transform() : nullptr;
  // The rest pose is kept on the joint, so it outlives a remade constraint. It is taken anew only
  // when the connected body changes, since it decides which pose counts as angle zero.
  if (!joint.rest || joint.rest->connectedBody.handle() != joint.connectedBody.handle()) {
    const Quat axes = transform.Rotation() * joint.axes;
    joint.rest = ConfigurableJoint::RestPose{joint.connectedBody,
                                             other ? glm::inverse(other->Rotation()) * axes : axes};
    if (joint.autoConfigureConnectedAnchor) {
      const Vec3 pivot = transform.TransformPoint(joint.anchor);
      joint.connectedAnchor = other ? other->InverseTransformPoint(pivot) : pivot;
    }
  }
  const btVector3 otherArm = other ? Arm(*other, joint.connectedAnchor) : ToBullet(joint.connectedAnchor);
  // Bullet measures frames from a body's centre of mass, hence the subtraction. Without a
  // connected body, the anchor and the rest axes are already in world space.
  native->getFrameOffsetA() =
      btTransform(ToBullet(joint.axes), Arm(transform, joint.anchor) - own->CentreOfMass());
  native->getFrameOffsetB() = btTransform(ToBullet(joint.rest->axes), otherArm - connected->CentreOfMass());
}

void JointProxy::SetLimits(float subStep) {
  const auto motions = Motions(joint);
  const std::array limits{joint.linearLimit,       joint.linearLimit,   joint.linearLimit,
                          joint.highAngularXLimit, joint.angularYLimit, joint.angularZLimit};
  for (int axis = 0; axis < 6; ++axis) {
    const bool angular = axis >= kFirstAngularAxis;
    const float unit = angular ? SIMD_RADS_PER_DEG : 1;
    const JointLimit& high = limits[axis];
    // Only the first angular axis has a lower limit of its own. The others mirror the upper one:
    // 30 degrees allows -30 to 30, or about -0.52 to 0.52 radians.
    const JointLimit low = axis == kFirstAngularAxis ? joint.lowAngularXLimit : JointLimit{-high.limit};
    if (motions[axis] == JointMotion::Limited) {
      native->setLimit(axis, low.limit * unit, high.limit * unit);
    } else {
      // Bullet takes a lower limit above the upper one for no limit.
      native->setLimit(axis, motions[axis] == JointMotion::Free ? 1 : 0, 0);
    }
    native->setBounce(axis, std::max(low.bounciness, high.bounciness));
    native->setParam(BT_CONSTRAINT_STOP_ERP,
                     Correction(angular ? kCorrectionRate : kPivotCorrectionRate, subStep), axis);
  }
}

// A loose drive is Bullet's own spring, which explodes when it is stiff. A firm one is a motor that may exert
// the spring's torque, but never turns faster than the damper allows or further than the target.
void JointProxy::BeginSubStep(float seconds) {
  if (!native) {
    return;
  }
  const bool isFirm = joint.driveMode == DriveMode::Firm;
  if (isFirm) {
    // Brings the angles and axes that the motor branch reads below up to date with this sub-step's
    // poses.
    native->calculateTransforms();
  }
  const auto motions = Motions(joint);
  const btVector3 spin = own->Native().getAngularVelocity() - connected->Native().getAngularVelocity();
  for (int axis = 0; axis < 3; ++axis) {
    const int index = kFirstAngularAxis + axis;
    const JointDrive& drive = axis == 0 ? joint.angularXDrive : joint.angularYZDrive;
    // Counting the spring's change over the sub-step as extra damping is what keeps a stiff drive
    // stable.
    const float resistance = drive.positionDamper + drive.positionSpring * seconds;
    const bool drives = resistance > 0 && motions[index] != JointMotion::Locked;
    native->enableMotor(index, drives && isFirm);
    native->enableSpring(index, drives && !isFirm);
    if (drives && isFirm) {
      // The difference is wrapped to take the short way round: from -170 to 170 degrees it is -20,
      // not 340.
      const float pull = drive.positionSpring * btNormalizeAngle(target[axis] - native->getAngle(axis));
      const float torque = pull - resistance * spin.dot(native->getAxis(axis));
      // With a spring of 100, a damper of 1 and a sub-step of 0.01, the resistance is 2. An error
      // of 0.1 radians then pulls with 10 and asks for 5 radians a second, which covers half the
      // error. Without a damper it would cover exactly all of it.
      native->setTargetVelocity(index, pull / resistance);
      native->setMaxMotorForce(index, std::min(std::abs(torque), drive.maximumForce));
    } else if (drives) {
      native->setStiffness(index, drive.positionSpring, false);
      native->setDamping(index, drive.positionDamper, false);
      native->setEquilibriumPoint(index, target[axis]);
    }
  }
}

void JointProxy::Project() {
  // Only the joint's own solid is moved, so it must be dynamic.
  if (!native || joint.projectionMode == JointProjection::None || !own->IsDynamic()) {
    return;
  }
  native->calculateTransforms();
  const auto motions = Motions(joint);
  btVector3 tear(0, 0, 0);
  btQuaternion turn = btQuaternion::getIdentity();
  bool twisted = false;
  // Sorts what is wrong from what is allowed: `tear` keeps the offset along locked axes, and
  // `turn` the angles about axes that are not locked. With only z free to slide, an offset of
  // (0.3, 0, 2) leaves a tear of (0.3, 0, 0).
  for (int axis = 0; axis < 3; ++axis) {
    if (motions[axis] == JointMotion::Locked) {
      tear[axis] = native->getRelativePivotPosition(axis);
    }
    const float angle = native->getAngle(axis);
    if (motions[kFirstAngularAxis + axis] == JointMotion::Locked) {
      twisted |= std::abs(angle) > glm::radians(joint.projectionAngle);
    } else {
      turn *= btQuaternion(btMatrix3x3::getIdentity()[axis], angle);
    }
  }
  if (!twisted && tear.length() <= joint.projectionDistance) {
    return;
  }
  btTransform frame = native->getCalculatedTransformA();
  // The tear is measured in this frame's axes, so the frame itself carries it into the world.
  frame.setOrigin(frame * tear);
  if (twisted) {
    // Starting from the other side's rotation and adding only the permitted angles brings the
    // locked ones to zero.
    frame.setRotation(native->getCalculatedTransformB().getRotation() * turn);
  }
  // The frame is the body's pose times its offset, so the inverse offset leads back to the body.
  own->Native().setCenterOfMassTransform(frame * native->getFrameOffsetA().inverse());
}

// The constraint refers to both native bodies, so this has to run before either solid is
// destroyed.
void JointProxy::Forget(const Solid& solid) {
  if (own == &solid || connected == &solid) {
    Release();
  }
}

void JointProxy::Release() {
  if (native) {
    world.removeConstraint(native.get());
    native.reset();
  }
  own = connected = nullptr;
}

}  // namespace engine::detail
