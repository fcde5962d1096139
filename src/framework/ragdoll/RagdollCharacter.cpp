/*
 * Balances the figure by comparing its centre of mass with its feet along z. In each frame
 * `Balance` decides whether it walks, falls or lies, and sets the drives and the lean. In each
 * physics step `OnStep` reads those flags and swings one leg after the other. When the walk ends,
 * `OnFrame` clears the stride state, so that the next walk picks its first leg afresh.
 */
#include "framework/ragdoll/RagdollCharacter.h"

#include <algorithm>

#include "engine/input/Keys.h"
#include "engine/physics/Physics.h"

namespace Tarvic::Framework {
namespace {

constexpr float kChestAtRest = -0.1f;
constexpr float kArmReach = 1.7f;

// The shares of the way that a target covers, for each second of the physics step.
constexpr float kLeanRate = 6;
constexpr float kThighReturnRate = 8;
constexpr float kShinReturnRate = 17;

void Relax(ConfigurableJoint& joint, const Quat& goal, float rate) {
  // Covers a share of the remaining gap, component by component: rate 6 and a step of 0.02 give
  // 0.12. The clamp keeps a large step from passing the goal.
  joint.targetRotation += (goal - joint.targetRotation) * Clamp01(rate * Time::Step());
}

void Lean(ConfigurableJoint& joint, float x) {
  // Starts from the current target, so that only x is steered.
  Quat goal = joint.targetRotation;
  goal.x = x;
  Relax(joint, goal, kLeanRate);
}

void SetDrives(ConfigurableJoint& joint, const JointDrive& drive) {
  joint.angularXDrive = joint.angularYZDrive = drive;
}

}  // namespace

void RagdollCharacter::OnCreate() {
  for (const auto& [arm, thigh] : {std::pair{arm_r, leg_r_1}, {arm_l, leg_l_1}}) {
    // Lets the arms swing past the thighs without pushing them.
    Use<Physics>().IgnoreCollision(*arm->object().Get<Collider>(), *thigh->object().Get<Collider>());
  }
  // `Stride` brings a resting leg back to these, so the joints must be set before this runs.
  StartLegR1 = leg_r_1_Joint->targetRotation;
  StartLegR2 = leg_r_2_Joint->targetRotation;
  StartLegL1 = leg_l_1_Joint->targetRotation;
  StartLegL2 = leg_l_2_Joint->targetRotation;
  // Built once: later changes to the spring and damper fields do not reach the drives.
  jointSpring_1 = {positionSpring_1, positionDamper_1};
  jointSpring_2 = {positionSpring_2, positionDamper_2};
  jointSpring_3 = {positionSpring_3, positionDamper_3};
  jointSpring_4 = {positionSpring_4, positionDamper_4};
}

void RagdollCharacter::OnFrame() {
  tfCamTarget->SetPosition(Lerp(tfCamTarget->Position(), arm_r->Position(), Clamp01(2 * Time::RealDelta())));
  ReadKeys();
  // `Balance` reads `COM`, so it has to be fresh.
  COM = CentreOfMass();
  tfCom->SetPosition(COM);
  Balance();
  tfCam->LookAt(tfCom->Position());
  if (!IsWalking()) {
    StepR = StepL = Flag_Leg_R = Flag_Leg_L = false;
    Step_R_Time = Step_L_Time = 0;
    Lean(*body_Joint, kChestAtRest);
  }
}

void RagdollCharacter::ReadKeys() {
  const float speed = TouchForce * Time::Delta();
  // One key acts per frame: W goes before S, and S before the space bar.
  if (Keys::IsHeld("W")) {
    rb->SetVelocity(kForward * speed);
  } else if (Keys::IsHeld("S")) {
    rb->SetVelocity(-kForward * speed);
  } else if (Keys::WentDown("Space")) {
    rb->SetVelocity(kUp * speed * 5.f);
  }
}

Vec3 RagdollCharacter::CentreOfMass() const {
  Vec3 sum;
  float mass = 0;
  for (const auto& part :
       {body, pelvis, arm_r, arm_l, leg_r_1, leg_r_2, leg_foot_r, leg_l_1, leg_l_2, leg_foot_l}) {
    // A mean weighted by mass: 3 at z = 0 and 1 at z = 1 give 0.25. `arm_r_2` and `arm_l_2` are
    // not counted.
    sum += part->Position() * part->mass;
    mass += part->mass;
  }
  return sum / mass;
}

void RagdollCharacter::Balance() {
  const float right = leg_foot_r->Position().z;
  const float left = leg_foot_l->Position().z;
  // At most one of the two is positive. With feet at 0 and 0.3, a centre at 0.1 stands, 0.5 is 0.2
  // ahead and walks, and 0.8 is 0.5 ahead, beyond the default `FallFactor`, and falls.
  const float behind = std::min(right, left) - COM.z;
  const float ahead = COM.z - std::max(right, left);
  WalkBack = behind > 0;
  WalkForward = ahead > 0;
  if (IsWalking()) {
    Lean(*body_Joint, WalkBack ? slerpBackX : slerpForwardX);
  }

  Falling = std::max(ahead, behind) > FallFactor;
  LegsHeight = Falling ? 5 : 1;
  SetDrives(*pelvis_Joint, Falling ? jointSpring_1 : jointSpring_3);
  if (Falling) {
    for (const auto& arm : {arm_r_Joint, arm_l_Joint}) {
      arm->angularXDrive = jointSpring_1;
      arm->angularYZDrive = jointSpring_2;
      Lean(*arm, 0);
    }
  }

  // True once the pelvis is less than about 0.1 below the chest: with the chest at 1, a pelvis at
  // 0.95 counts as lying.
  Fall = pelvis->Position().y >= body->Position().y - 0.1f;
  if (Fall) {
    // Comes after the falling case, so its pelvis and arm drives win.
    SetDrives(*pelvis_Joint, jointSpring_1);
    StandUp();
  }
}

void RagdollCharacter::StandUp() {
  if (!IsWalking()) {
    return;
  }
  if (WalkForward) {
    Lean(*body_Joint, kChestAtRest);
  }
  for (const auto& arm : {arm_r_Joint, arm_l_Joint}) {
    SetDrives(*arm, jointSpring_4);
    float& reach = arm->targetRotation.x;
    // The limit is tested before the step, so the arm can end a little past it: from 0, 25 calls
    // reach 1.75.
    if (WalkForward && reach < kArmReach) {
      reach += 0.07f;
    } else if (WalkBack && reach > -kArmReach) {
      reach -= 0.09f;
    }
  }
}

void RagdollCharacter::OnStep() {
  // Comes first, so that a chosen leg moves in this same step.
  BeginWalk();
  const Leg right{*leg_r_1_Joint, *leg_r_2_Joint, StartLegR1, StartLegR2, StepR, Step_R_Time};
  const Leg left{*leg_l_1_Joint, *leg_l_2_Joint, StartLegL1, StartLegL2, StepL, Step_L_Time};
  Stride(right, left);
  Stride(left, right);
}

// The foot that trails goes first. After that each stride hands over to the other leg.
void RagdollCharacter::BeginWalk() {
  if (!IsWalking()) {
    return;
  }
  // Positive when the right foot is further along the walk. Walking back with right at 0.1 and
  // left at 0.3 gives 0.2, so the left leg steps. Level feet choose neither.
  const float rightLead = (leg_foot_r->Position().z - leg_foot_l->Position().z) * (WalkForward ? 1.f : -1.f);
  if (rightLead < 0 && !StepL && !Flag_Leg_R) {
    // Both flags are set, so the choice is not made again during this walk.
    StepR = Flag_Leg_R = Flag_Leg_L = true;
  } else if (rightLead > 0 && !StepR && !Flag_Leg_L) {
    StepL = Flag_Leg_L = Flag_Leg_R = true;
  }
}

// Is const, yet changes the character through the references in `Leg`.
void RagdollCharacter::Stride(const Leg& leg, const Leg& other) const {
  if (!leg.isStepping) {
    Relax(leg.thigh, leg.thighAtRest, kThighReturnRate);
    Relax(leg.shin, leg.shinAtRest, kShinReturnRate);
    return;
  }
  leg.time += Time::Delta();
  if (WalkForward) {
    leg.thigh.targetRotation.x += 0.07f * LegsHeight;
    leg.shin.targetRotation.x -= 0.08f * LegsHeight;
    // The standing leg pushes the other way while this one swings.
    other.thigh.targetRotation.x -= 0.01f * LegsHeight;
  } else if (WalkBack) {
    leg.shin.targetRotation.x -= 0.12f * LegsHeight;
    other.thigh.targetRotation.x += 0.01f * LegsHeight;
  }
  if (leg.time > TimeStep) {
    leg.isStepping = false;
    leg.time = 0;
    // Hands over only while still walking; otherwise both legs go back to rest.
    other.isStepping |= IsWalking();
  }
}

}  // namespace Tarvic::Framework
