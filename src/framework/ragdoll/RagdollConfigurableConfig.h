/*
 * Gives each joint setting a default that locks position, leaves turning free and drives nothing,
 * so a preset names only the fields in which it differs.
 */
#pragma once

#include "engine/physics/ConfigurableJoint.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// The settings of one kind of ragdoll joint. See `ConfigurableJoint` for their meaning.
struct RagdollConfigurableConfig {
  // Presets use designated initializers, which must follow the order of declaration, so moving a
  // field here can stop them from compiling.
  bool autoConfigureConnectedAnchor = true;
  JointMotion xMotion = JointMotion::Locked;
  JointMotion yMotion = JointMotion::Locked;
  JointMotion zMotion = JointMotion::Locked;
  JointMotion angularXMotion = JointMotion::Free;
  JointMotion angularYMotion = JointMotion::Free;
  JointMotion angularZMotion = JointMotion::Free;
  JointLimit lowAngularXLimit;
  JointLimit highAngularXLimit;
  JointLimit angularYLimit;
  JointLimit angularZLimit;
  JointDrive angularXDrive{0, 0, 0};
  JointDrive angularYZDrive{0, 0, 0};
  Quat targetRotation;
  JointProjection projectionMode = JointProjection::PositionAndRotation;
};

}  // namespace Tarvic::Framework
