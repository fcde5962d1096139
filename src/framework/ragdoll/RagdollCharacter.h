#pragma once

#include "engine/physics/ConfigurableJoint.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Keeps a twelve-body figure that faces +z on its feet by steering its joints' targets: it steps when its
/// centre of mass leaves its feet, and pushes itself up with its arms when it lies. In testing mode W and S
/// push it, and the space bar makes it hop.
class RagdollCharacter : public Behaviour {
public:
  Ref<RigidBody> rb;           ///< The one that the keys push.
  Ref<Transform> tfCom;        ///< Is put at the centre of mass.
  Ref<Transform> tfCam;        ///< Is turned to look at it.
  Ref<Transform> tfCamTarget;  ///< Trails the right upper arm.

  Ref<RigidBody> body, pelvis;
  Ref<RigidBody> arm_r, arm_r_2, arm_l, arm_l_2;
  Ref<RigidBody> leg_r_1, leg_r_2, leg_foot_r, leg_l_1, leg_l_2, leg_foot_l;

  // Filled in by `RagdollCreator`.
  Ref<ConfigurableJoint> body_Joint, pelvis_Joint;
  Ref<ConfigurableJoint> arm_r_Joint, arm_r_2_Joint, arm_l_Joint, arm_l_2_Joint;
  Ref<ConfigurableJoint> leg_r_1_Joint, leg_r_2_Joint, leg_foot_r_Joint;
  Ref<ConfigurableJoint> leg_l_1_Joint, leg_l_2_Joint, leg_foot_l_Joint;

  float TouchForce = 200;
  float slerpBackX = -0.1f;  ///< The x of the chest's target while it walks back.
  float slerpForwardX = 0;
  float FallFactor = 0.4f;  ///< With its centre of mass this far beyond both feet it is falling.
  float TimeStep = 0.2f;    ///< The length of a stride, in seconds of physics time.
  float LegsHeight = 1;     ///< Scales a stride: 5 while it is falling, else 1.

  // Four drives: limp, the arms' sideways hold in a fall, the pelvis upright, the arms pushing up.
  float positionSpring_1 = 0, positionSpring_2 = 150, positionSpring_3 = 300, positionSpring_4 = 320;
  float positionDamper_1 = 0, positionDamper_2 = 0, positionDamper_3 = 100, positionDamper_4 = 0;

  // What it is doing.
  Vec3 COM;
  bool WalkBack = false, WalkForward = false;
  bool Falling = false;
  bool Fall = false;  ///< It lies, or is upside down.
  bool StepR = false, StepL = false;

private:
  /// One side's fields, so that a stride is written once.
  struct Leg {
    ConfigurableJoint& thigh;
    ConfigurableJoint& shin;
    const Quat& thighAtRest;
    const Quat& shinAtRest;
    bool& isStepping;
    float& time;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnStep() override;

  void ReadKeys();
  Vec3 CentreOfMass() const;
  void Balance();
  void StandUp();
  void BeginWalk();
  void Stride(const Leg& leg, const Leg& other) const;
  bool IsWalking() const { return WalkForward || WalkBack; }

  JointDrive jointSpring_1, jointSpring_2, jointSpring_3, jointSpring_4;
  bool Flag_Leg_R = false, Flag_Leg_L = false;  ///< The first stride of this walk has been chosen.
  float Step_R_Time = 0, Step_L_Time = 0;
  Quat StartLegR1, StartLegR2, StartLegL1, StartLegL2;
};

}  // namespace Tarvic::Framework
