#pragma once

#include "framework/ragdoll/RagdollConfigurableConfig.h"

namespace Tarvic::Framework {

class RagdollCharacter;

/// Wires and tunes the twelve joints of the `RagdollCharacter` on its object. Call `GenerateRagdoll` while
/// the figure is being built, before it wakes.
///
/// Each body brings its own joint, with its anchor. The presets take a positive x angle to swing a hanging
/// limb forward, so a figure that faces +z gives its joints `axes` of half a turn about y. Thighs and shins
/// also bring their `connectedAnchor`.
class RagdollCreator : public Behaviour {
public:
  RagdollCreator();

  RagdollConfigurableConfig body;
  RagdollConfigurableConfig pelvis;
  RagdollConfigurableConfig arm_1;
  RagdollConfigurableConfig arm_2;
  RagdollConfigurableConfig leg_1;
  RagdollConfigurableConfig leg_2;
  RagdollConfigurableConfig foot;

  /// A missing joint is left out.
  void GenerateRagdoll();

  /// The joint keeps the bounciness and contact distance of its limits, and the maximum force of its drives.
  static void OnInitConfiguration(ConfigurableJoint& joint, const RagdollConfigurableConfig& config);

private:
  void InitComponent();
  void InitRigidBody();
  void InitConfigurationData();

  Ref<RagdollCharacter> ragdollCharacter;
};

}  // namespace Tarvic::Framework
