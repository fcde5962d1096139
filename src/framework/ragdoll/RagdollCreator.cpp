/*
 * Sets up the joints of a figure from one table, in which each row ties a body to its joint, the
 * body it hangs from and the preset that tunes it. The constructor fills the presets, and
 * GenerateRagdoll walks the table three times: to find the joints, to connect them and to copy the
 * presets onto them. The first pass stores the character and the joints that the other two read,
 * so it has to come first.
 */
#include "framework/ragdoll/RagdollCreator.h"

#include "engine/core/Trace.h"
#include "framework/ragdoll/RagdollCharacter.h"

namespace Tarvic::Framework {
namespace {

using enum JointMotion;
using Figure = RagdollCharacter;
using Creator = RagdollCreator;

// The fields are member pointers, so a row holds no object itself and is applied to the figure and
// creator at hand.
struct Link {
  const char* missingName;  ///< Logged when the joint is missing; null to say nothing.
  Ref<RigidBody> Figure::*body;
  Ref<ConfigurableJoint> Figure::*joint;
  // Null leaves the joint's connectedBody untouched, as for the pelvis, from which the body and
  // both legs hang.
  Ref<RigidBody> Figure::*connected;
  RagdollConfigurableConfig Creator::*preset;
};

// Left and right limbs share a preset, so a change to arm_1 or leg_2 reaches both sides. A row
// added here goes through all three passes with no other change in them.
constexpr Link kLinks[] = {
    {"body_Joint", &Figure::body, &Figure::body_Joint, &Figure::pelvis, &Creator::body},
    {"pelvis_Joint", &Figure::pelvis, &Figure::pelvis_Joint, nullptr, &Creator::pelvis},
    {"arm_r_Joint", &Figure::arm_r, &Figure::arm_r_Joint, &Figure::body, &Creator::arm_1},
    {nullptr, &Figure::arm_r_2, &Figure::arm_r_2_Joint, &Figure::arm_r, &Creator::arm_2},
    {"arm_l_Joint", &Figure::arm_l, &Figure::arm_l_Joint, &Figure::body, &Creator::arm_1},
    {nullptr, &Figure::arm_l_2, &Figure::arm_l_2_Joint, &Figure::arm_l, &Creator::arm_2},
    {"leg_r_1_Joint", &Figure::leg_r_1, &Figure::leg_r_1_Joint, &Figure::pelvis, &Creator::leg_1},
    {"leg_r_2_Joint", &Figure::leg_r_2, &Figure::leg_r_2_Joint, &Figure::leg_r_1, &Creator::leg_2},
    {"leg_foot_r_Joint", &Figure::leg_foot_r, &Figure::leg_foot_r_Joint, &Figure::leg_r_2, &Creator::foot},
    {"leg_l_1_Joint", &Figure::leg_l_1, &Figure::leg_l_1_Joint, &Figure::pelvis, &Creator::leg_1},
    {"leg_l_2_Joint", &Figure::leg_l_2, &Figure::leg_l_2_Joint, &Figure::leg_l_1, &Creator::leg_2},
    {"leg_foot_l_Joint", &Figure::leg_foot_l, &Figure::leg_foot_l_Joint, &Figure::leg_l_2, &Creator::foot},
};

// The third value, the maximum force, can stay 0 because TakeSpring does not copy it.
JointDrive Drive(float spring, float damper = 0) {
  return {spring, damper, 0};
}

// The parts are w, x, y, z and not of unit length. They stand for a turn of twice the arctangent
// of x, so 0.18 is about 20 degrees and -0.3 about -33.
Quat AboutX(float x) {
  return {1, x, 0, 0};
}

// Copying the whole drive would bring along the preset's maximum force of 0 and overwrite the
// joint's own.
void TakeSpring(JointDrive& drive, const JointDrive& from) {
  drive.positionSpring = from.positionSpring;
  drive.positionDamper = from.positionDamper;
}

}  // namespace

// A target has to lie within the limits of its axis: leg_2 may turn from -170 to -10 degrees, and
// its target is about -33. The pelvis is free to move because its row connects it to no other
// body, and it can turn only about x.
RagdollCreator::RagdollCreator()
    : body{.angularXDrive = Drive(500, 10),
           .angularYZDrive = Drive(500, 10),
           .targetRotation = AboutX(-0.1f)},
      pelvis{.xMotion = Free,
             .yMotion = Free,
             .zMotion = Free,
             .angularYMotion = Locked,
             .angularZMotion = Locked,
             .angularXDrive = Drive(300, 100)},
      arm_1{.angularXMotion = Limited,
            .angularYMotion = Locked,
            .angularZMotion = Limited,
            .lowAngularXLimit = {-90},
            .highAngularXLimit = {170},
            .angularYLimit = {10},
            .angularZLimit = {45},
            .angularXDrive = Drive(50),
            .angularYZDrive = Drive(320)},
      arm_2{.angularYMotion = Locked,
            .angularZMotion = Locked,
            .angularXDrive = Drive(50),
            .angularYZDrive = Drive(320)},
      leg_1{.autoConfigureConnectedAnchor = false,
            .angularXDrive = Drive(300),
            .angularYZDrive = Drive(600, 10),
            .targetRotation = AboutX(0.18f)},
      leg_2{.autoConfigureConnectedAnchor = false,
            .angularXMotion = Limited,
            .angularYMotion = Locked,
            .angularZMotion = Locked,
            .lowAngularXLimit = {-170},
            .highAngularXLimit = {-10},
            .angularXDrive = Drive(300),
            .angularYZDrive = Drive(300),
            .targetRotation = AboutX(-0.3f)},
      foot{.angularXDrive = Drive(50), .angularYZDrive = Drive(50), .targetRotation = AboutX(0.11f)} {}

void RagdollCreator::GenerateRagdoll() {
  InitComponent();
  InitRigidBody();
  InitConfigurationData();
}

void RagdollCreator::OnInitConfiguration(ConfigurableJoint& joint, const RagdollConfigurableConfig& config) {
  joint.autoConfigureConnectedAnchor = config.autoConfigureConnectedAnchor;
  joint.xMotion = config.xMotion;
  joint.yMotion = config.yMotion;
  joint.zMotion = config.zMotion;
  joint.angularXMotion = config.angularXMotion;
  joint.angularYMotion = config.angularYMotion;
  joint.angularZMotion = config.angularZMotion;
  joint.lowAngularXLimit.limit = config.lowAngularXLimit.limit;
  joint.highAngularXLimit.limit = config.highAngularXLimit.limit;
  joint.angularYLimit.limit = config.angularYLimit.limit;
  joint.angularZLimit.limit = config.angularZLimit.limit;
  TakeSpring(joint.angularXDrive, config.angularXDrive);
  TakeSpring(joint.angularYZDrive, config.angularYZDrive);
  joint.targetRotation = config.targetRotation;
  joint.projectionMode = config.projectionMode;
}

// The object must carry a RagdollCharacter with all its bodies set, since each body is
// dereferenced to reach its joint. Only the joint may be absent, and the later passes then skip
// its row.
void RagdollCreator::InitComponent() {
  ragdollCharacter = object().Get<RagdollCharacter>();
  Figure& figure = *ragdollCharacter;
  for (const Link& link : kLinks) {
    figure.*link.joint = (figure.*link.body)->object().Get<ConfigurableJoint>();
    if (!(figure.*link.joint) && link.missingName) {
      Log::Error("Cant find {}", link.missingName);
    }
  }
  Trace("Generate Ragdoll Success");
}

void RagdollCreator::InitRigidBody() {
  const Figure& figure = *ragdollCharacter;
  for (const Link& link : kLinks) {
    if (const auto joint = figure.*link.joint; joint && link.connected) {
      joint->connectedBody = figure.*link.connected;
    }
  }
}

void RagdollCreator::InitConfigurationData() {
  for (const Link& link : kLinks) {
    // The leading star binds tighter than .* does, so the joint is read from the figure and not
    // from the Ref to it.
    if (const auto joint = *ragdollCharacter.*link.joint) {
      OnInitConfiguration(*joint, this->*link.preset);
    }
  }
}

}  // namespace Tarvic::Framework
