#pragma once

#include <memory>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/detail/Solid.h"

namespace engine::detail {

/// The simulation's side of an active configurable joint.
class JointProxy {
public:
  JointProxy(ConfigurableJoint& joint, btDynamicsWorld& world) : joint(joint), world(world) {}
  ~JointProxy() { Release(); }
  JointProxy(const JointProxy&) = delete;
  JointProxy& operator=(const JointProxy&) = delete;

  /// Before a step: ties the two solids as the joint's fields say. With either missing it holds nothing.
  void BeginStep(Solid* own, Solid* connected, float subStep);
  void BeginSubStep(float seconds);
  /// Before and after the sub-steps: snaps a torn joint back, if it asks for that.
  void Project();

  /// Must be called before a solid is destroyed.
  void Forget(const Solid& solid);

  ConfigurableJoint& joint;

private:
  void Release();
  void PlaceFrames();
  void SetLimits(float subStep);

  btDynamicsWorld& world;
  Solid* own = nullptr;
  Solid* connected = nullptr;
  Vec3 target;  ///< Radians about the joint's axes.
  std::unique_ptr<btGeneric6DofSpring2Constraint> native;
};

}  // namespace engine::detail
