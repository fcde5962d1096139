#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

namespace detail {
class BodyProxy;
}

enum class ForceMode {
  Force,           ///< Acts throughout the next physics step.
  Acceleration,    ///< As `Force`, whatever the mass.
  Impulse,         ///< Changes the momentum at once.
  VelocityChange,  ///< As `Impulse`, whatever the mass.
};

/// The world axes along and about which a body may move: 1 is free, 0 is frozen.
struct BodyConstraints {
  Vec3 move{1, 1, 1};
  Vec3 turn{1, 1, 1};

  /// Slides in the x-y plane and spins about z.
  static BodyConstraints Planar() { return {{1, 1, 0}, {0, 0, 1}}; }
  /// Slides in the x-y plane; only game code turns it.
  static BodyConstraints PlanarNoSpin() { return {{1, 1, 0}, {0, 0, 0}}; }
};

/// A torque about z that stands a body up: -stiffness x lean (radians) - damping x spin, in each sub-step.
struct UprightSpring {
  float stiffness = 0;
  float damping = 0;
};

/// Hands its object's motion to the simulation. Its shape is made of the colliders on the object and below
/// it, down to the next body; the solid ones give it its centre of mass and its inertia.
///
/// Fields may be changed at any time. Game code may also move, turn, scale or re-parent the object: the body
/// jumps there and keeps its velocity. Bodies may be nested, and never fall asleep.
/// Switching one off stops it.
class RigidBody : public Behaviour {
public:
  float mass = 1;
  float inertiaScale = 1;     ///< Above 1 it turns more heavily than its shape says, which calms joints.
  float drag = 0;             ///< The fraction of its speed that it loses in a second, 0 to 1.
  float angularDrag = 0.05f;  ///< The same for its spin.
  bool useGravity = true;
  bool isKinematic = false;  ///< It follows its transform, and pushes others without being pushed.
  BodyConstraints constraints;
  UprightSpring upright;

  /// Bodies that share a group other than 0 neither collide nor trigger each other: the limbs of one figure.
  int group = 0;

  /// Above 0, a sub-step that moves the body further than `sweepThreshold` is swept with a sphere of this
  /// radius, so that it cannot pass through a wall. The sphere must fit inside the body's solid colliders.
  float sweptRadius = 0;
  float sweepThreshold = 0.25f;

  /// From the late frame until drawing ends, the transform shows a pose between the last two steps.
  bool interpolate = true;

  Vec3 Position() const;

  Vec3 Velocity() const { return velocity; }
  /// Frozen axes are dropped. A kinematic body ignores this, and all forces.
  void SetVelocity(Vec3 value);

  /// Radians a second, about the world axes.
  void SetAngularVelocity(Vec3 value);

  /// Pushes through the centre of mass, in world axes.
  void AddForce(Vec3 amount, ForceMode mode = ForceMode::Force);
  /// The same in the body's own axes.
  void AddRelativeForce(Vec3 amount, ForceMode mode = ForceMode::Force);

protected:
  void OnActivate() override;
  void OnDeactivate() override;

private:
  friend class detail::BodyProxy;

  Vec3 velocity;
  Vec3 angularVelocity;
  Vec3 acceleration;  ///< Gathered for the next step.
};

}  // namespace engine
