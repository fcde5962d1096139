/*
 * Registers the joint with the simulation while it is active, and offers a preset for planar
 * hinges and a measure of how far the pivots have drifted apart.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {

void ConfigurableJoint::MakePlanarHinge(float limitDegrees, float spring, float damper) {
  xMotion = yMotion = JointMotion::Locked;
  zMotion = angularXMotion = angularYMotion = JointMotion::Free;
  angularZMotion = JointMotion::Limited;
  angularZLimit.limit = limitDegrees;
  driveMode = DriveMode::Loose;
  // Leaves maximumForce at its unlimited default, as a Loose drive requires.
  angularYZDrive = {spring, damper};
}

float ConfigurableJoint::Separation() const {
  // Until the rest pose is taken, connectedAnchor has not been filled in and there is nothing to
  // measure against.
  if (!rest && autoConfigureConnectedAnchor) {
    return 0;
  }
  const Vec3 other =
      connectedBody ? connectedBody->transform().TransformPoint(connectedAnchor) : connectedAnchor;
  return glm::distance(transform().TransformPoint(anchor), other);
}

void ConfigurableJoint::OnActivate() {
  Use<Physics>().Simulation().Add(*this);
}

void ConfigurableJoint::OnDeactivate() {
  Use<Physics>().Simulation().Remove(*this);
}

}  // namespace engine
