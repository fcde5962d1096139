#pragma once

#include <limits>
#include <optional>

#include "engine/physics/RigidBody.h"

namespace engine {

namespace detail {
class JointProxy;
}

enum class JointMotion { Locked, Limited, Free };

enum class JointProjection {
  None,
  PositionAndRotation,  ///< A joint that has been torn further than its projection limits is snapped back.
};

enum class DriveMode {
  Firm,   ///< Stable at any strength.
  Loose,  ///< Lets limbs flail further. Only for weak drives, and without a maximum force.
};

struct JointLimit {
  float limit = 0;  ///< Degrees, or a distance for the linear limit.
  float bounciness = 0;
  /// How far before the limit it starts to act; kept for tools, the solver has no use for it.
  float contactDistance = 0;
};

/// A spring towards the joint's target rotation.
struct JointDrive {
  float positionSpring = 0;  ///< Torque for each radian.
  float positionDamper = 0;  ///< Torque for each radian a second.
  float maximumForce = std::numeric_limits<float>::max();
};

/// Ties the body on its object to another body, or to the world,
/// with a choice of motion for each of six axes.
///
/// The bodies' pose at the joint's first physics step is its rest pose. Angles are those of this body against
/// the connected one, from that pose and about the joint's axes; the y angle must stay within 90 degrees.
/// The two bodies do not collide with each other. Fields may be changed at any time.
class ConfigurableJoint : public Behaviour {
public:
  Ref<RigidBody> connectedBody;  ///< Empty for the world. Changing it takes a new rest pose.
  Vec3 anchor;                   ///< The pivot, in this object's space.
  Quat axes;                     ///< Turns the joint's axes against this object's.

  /// When set, `connectedAnchor` is filled in with the place where the pivot stands at rest.
  bool autoConfigureConnectedAnchor = true;
  Vec3 connectedAnchor;  ///< In the connected body's space, or the world's.

  JointMotion xMotion = JointMotion::Free;
  JointMotion yMotion = JointMotion::Free;
  JointMotion zMotion = JointMotion::Free;
  JointMotion angularXMotion = JointMotion::Free;
  JointMotion angularYMotion = JointMotion::Free;
  JointMotion angularZMotion = JointMotion::Free;

  JointLimit linearLimit;  ///< Either way, on each limited axis.
  JointLimit lowAngularXLimit;
  JointLimit highAngularXLimit;
  JointLimit angularYLimit;  ///< Either way.
  JointLimit angularZLimit;  ///< Either way.

  DriveMode driveMode = DriveMode::Firm;
  JointDrive angularXDrive;
  JointDrive angularYZDrive;
  Quat targetRotation;  ///< It need not be normalised.

  JointProjection projectionMode = JointProjection::None;
  float projectionDistance = 0.1f;
  float projectionAngle = 30;  ///< Degrees.

  /// Makes it a loosely sprung hinge about z between two `BodyConstraints::Planar` bodies,
  /// which need no other locks.
  void MakePlanarHinge(float limitDegrees, float spring, float damper);

  /// How far the two bodies' pivots are apart.
  float Separation() const;

protected:
  void OnActivate() override;
  void OnDeactivate() override;

private:
  friend class detail::JointProxy;

  /// Outlives the simulation's joint, so that a figure which is switched off and on keeps its shape.
  struct RestPose {
    Ref<RigidBody> connectedBody;
    Quat axes;  ///< The joint's, in the connected body's.
  };
  std::optional<RestPose> rest;
};

}  // namespace engine
