#pragma once

#include "actors/IActor.h"
#include "engine/physics/Plane.h"

namespace engine {
class Finger;
class LineRenderer;
class SpringJoint;
struct RaycastHit;
}  // namespace engine

class HeroBaseSpider;
class PlayerSpider;

/// The hero's rope, in the plane z = 0. It is shot towards a finger, and reeled in for as long as it is held:
/// from a wall the hero swings, and a hooked body and the hero are pulled together.
class SpiderMovement : public Behaviour, public IAwake {
public:
  void AwakeComponent(IActor& owner) override;

  void OnFingerDown(const Finger& finger);
  void OnFingerUp(const Finger& /*finger*/) { StopGrapple(); }
  /// Attaches the rope, also over one that is attached. A hit that is no wall and has no body is ignored.
  void Swing(const RaycastHit& hit, bool isWall);
  /// Lets go of wall or body; the hero stands upright and falls.
  void StopGrapple();
  /// Lets go on the hero's side only, and leaves its state alone.
  void RemoveSpringJoint();
  /// Reels in one physics step's worth.
  void DrawRope();
  void StopDrawRopeToSkillSpider();

  bool IsSwing() const { return isSwing; }
  /// Where the far end of an attached rope is now.
  Vec3 GrapplePoint() const;

  Ref<LineRenderer> rope;
  Ref<Transform> midPoint;           ///< Where the rope leaves the hero.
  LayerMask wallLayer = kAllLayers;  ///< Of the walls and of all bodies that can be hooked.
  Ref<HeroBaseSpider> target;        ///< The hooked body.
  float speed = 0.5f;                ///< How much the reel's speed grows in a second.
  float maxSpeedValue = 0.3f;
  /// With the hit and the direction of the shot.
  HandlerChain<const RaycastHit&, Vec3> OnRayCastToTarget;

private:
  void OnStep() override { DrawRope(); }
  void OnLateFrame() override;

  void FindWall(Vec2 screenPoint);
  void PlaceLine();
  void Reel(HeroBaseSpider& body, SpringJoint& joint, Vec3 towards) const;

  Ref<SpringJoint> springJoint;
  Ref<SpringJoint> springJointTarget;
  float speedValue = 0;  ///< The length taken from the rope in each physics step.
  Plane plane{.normal = -kForward};
  Ray ray;
  Ref<HeroBaseSpider> actor;
  bool isSwing = false;
  Ref<PlayerSpider> playerSpider;
  Vec3 grapplePoint;
};
