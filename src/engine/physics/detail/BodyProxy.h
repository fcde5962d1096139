#pragma once

#include <optional>

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Solid.h"

namespace engine {
class SpringJoint;
}

namespace engine::detail {

/// The simulation's side of an active rigid body. It carries the pose between the transform and Bullet.
class BodyProxy {
public:
  BodyProxy(RigidBody& body, btDynamicsWorld& world) : body(body), solid(world) {}

  /// Before a step, and before `parts` are gathered: takes over what game code did to the transform.
  void ReadTransform();
  /// Then hands Bullet the parts, the settings, the velocity and the forces.
  void BeginStep(Vec3 gravity);
  /// `progress` is the fraction of the step that is done once this sub-step has run.
  void BeginSubStep(float seconds, float progress);
  void Pull(SpringJoint& tether, float seconds);
  /// After a step, parents first.
  void EndStep();

  /// For all bodies before any is shown, since showing one moves those below it.
  void PrepareToShow();
  /// Puts the transform that far between the last two steps. Parents first.
  void Show(float fraction);
  /// Undoes `Show` exactly, but for what game code has set since.
  void Restore();

  btTransform Origin() const;

  RigidBody& body;
  Solid solid;
  std::vector<Solid::Part> parts;
  int depth = 0;                    ///< The number of objects above it.
  btVector3 subStepStart{0, 0, 0};  ///< Where its centre of mass was.

private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  Pose WorldPose() const;
  Pose LocalPose() const;

  bool placed = false;
  Pose previous;
  Pose current;  ///< As the transform read after the last step; any difference is game code's doing.

  struct Shown {
    Pose trueLocal;
    Pose shownLocal;
  };
  std::optional<Shown> shown;
};

}  // namespace engine::detail
