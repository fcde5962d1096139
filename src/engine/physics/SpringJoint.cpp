/*
 * Registers the tether with the simulation while it is active; the pull itself is worked out in
 * `BodyProxy::Pull`.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {

void SpringJoint::OnActivate() {
  Use<Physics>().Simulation().Add(*this);
}

void SpringJoint::OnDeactivate() {
  Use<Physics>().Simulation().Remove(*this);
}

}  // namespace engine
