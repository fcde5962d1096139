/*
 * Turns a touch into a shot along the plane z = 0 and, once attached, pulls the hero along a rope
 * made of spring joints. FindWall passes a hit to the OnRayCastToTarget handlers and ties nothing
 * itself; Swing makes the joints and sets isSwing. From then on DrawRope shortens them in each
 * physics step, while OnLateFrame redraws the line, until RemoveSpringJoint clears the flag.
 */
#include "spider/bodies/SpiderMovement.h"

#include "engine/input/Touch.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "services/Haptics.h"
#include "spider/bodies/PlayerSpider.h"

namespace {

constexpr float kReach = 100;
constexpr float kLineDepth = -0.2f;
constexpr float kHookedSpeedLimit = 10;
/// Nearer to the rope's end than this, the direction to it is too restless to turn by.
constexpr float kTurningDistance = 1;

// Leaves connectedAnchor unset, since automatic placing is off; Reel has to supply it in each
// step.
SpringJoint& Tie(HeroBaseSpider& body, float length) {
  SpringJoint& joint = body.AddSpringJoint();
  joint.anchor = {};
  joint.autoConfigureConnectedAnchor = false;
  joint.spring = 20;
  joint.damper = 5;
  joint.massScale = 4.5f;
  joint.minDistance = 0;
  joint.maxDistance = length;
  return joint;
}

}  // namespace

void SpiderMovement::AwakeComponent(IActor& owner) {
  playerSpider = Ref<IActor>(owner).As<PlayerSpider>();
  actor = playerSpider;
  rope->SetEnabled(false);
  isSwing = false;
}

void SpiderMovement::OnFingerDown(const Finger& finger) {
  FindWall(finger.position);
}

void SpiderMovement::FindWall(Vec2 screenPoint) {
  ray = Camera::Main()->ScreenPointToRay(screenPoint);
  const std::optional<Vec3> aim = plane.Meet(ray);
  if (!aim) {
    return;
  }
  // The finger gives the direction alone. The shot starts at midPoint, so a wall standing between
  // hero and finger is hit first, and one beyond the finger can be hit too.
  const Vec2 origin = midPoint->Position();
  const Vec3 direction(Normalized(Vec2(*aim) - origin), 0);
  if (const auto hit = Use<Physics>().Raycast({origin, 0}, direction, kReach, wallLayer)) {
    OnRayCastToTarget(*hit, direction);
    VibrateIfOn(20);
  }
}

void SpiderMovement::Swing(const RaycastHit& hit, bool isWall) {
  const Ref<HeroBaseSpider> hooked = isWall ? nullptr : hit.transform->object().Get<HeroBaseSpider>();
  if (!isWall && !hooked) {
    return;
  }
  // A new rope starts reeling from rest, whatever speed the last one had reached.
  speedValue = 0;
  grapplePoint = hooked ? hooked->Position() : hit.point;
  const float length = glm::distance(midPoint->Position(), grapplePoint);
  springJoint = Tie(*actor, length);
  if (hooked) {
    target = hooked;
    springJointTarget = Tie(*hooked, length);
  }
  playerSpider->Swing();
  isSwing = true;
}

Vec3 SpiderMovement::GrapplePoint() const {
  return target ? target->Position() : grapplePoint;
}

void SpiderMovement::DrawRope() {
  if (!isSwing) {
    return;
  }
  rope->SetEnabled(true);
  grapplePoint = GrapplePoint();
  PlaceLine();

  // The speed is a length per step, not per second. With steps of 0.02 s and the default values it
  // grows by 0.01 a step and reaches its limit of 0.3 after 30 steps.
  speedValue = std::min(speedValue + speed * Time::Delta(), maxSpeedValue);
  Reel(*actor, *springJoint, grapplePoint);
  if (target) {
    Reel(*target, *springJointTarget, actor->Position());
    target->rb->SetVelocity(ClampLength(target->rb->Velocity(), kHookedSpeedLimit));
  }
  if (const Vec3 away = actor->Position() - grapplePoint; glm::length(away) >= kTurningDistance) {
    playerSpider->LookAt(Normalized(away));
  }
}

void SpiderMovement::Reel(HeroBaseSpider& body, SpringJoint& joint, Vec3 towards) const {
  joint.connectedAnchor = towards;
  joint.maxDistance -= speedValue;
  body.AddForce({0, 0.1f, 0});
}

// Bodies are drawn between two physics steps, so the line has to be put there too.
void SpiderMovement::OnLateFrame() {
  if (isSwing) {
    PlaceLine();
  }
}

void SpiderMovement::PlaceLine() {
  rope->SetPosition(0, {Vec2(GrapplePoint()), kLineDepth});
  rope->SetPosition(1, {Vec2(midPoint->Position()), kLineDepth});
}

void SpiderMovement::RemoveSpringJoint() {
  // With isSwing cleared, DrawRope no longer reels the joint that is removed here.
  actor->RemoveSpringJoint();
  isSwing = false;
  rope->SetEnabled(false);
  actor->AddRelativeForce(-kUp);
  playerSpider->SetRotationDefault();
}

void SpiderMovement::StopGrapple() {
  RemoveSpringJoint();
  playerSpider->Fall();
  if (target) {
    target->RemoveSpringJoint();
    // From here GrapplePoint answers the stored point instead of following the body.
    target = {};
  }
}

void SpiderMovement::StopDrawRopeToSkillSpider() {
  rope->SetEnabled(false);
}
