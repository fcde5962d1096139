#pragma once

#include "framework/Prelude.h"

namespace engine {
class RigidBody;
class TargetGroup;
class VirtualCamera;
}  // namespace engine

class HeroBaseSpider;

/// Shifts a camera's picture to where a body is heading.
class LookAhead : public Behaviour {
public:
  Ref<VirtualCamera> view;
  Ref<RigidBody> rb;
  float seconds = 0.4f;  ///< Of flight at the present velocity.
  float reach = 4;       ///< The largest shift.
  float lag = 0.35f;     ///< Real seconds; it smooths out bumps.

private:
  void OnLateFrame() override;
};

/// Takes the hero into the close-up of a beaten enemy, since the player goes on swinging meanwhile.
class KnockOutShot : public Behaviour {
public:
  Ref<HeroBaseSpider> enemy;
  Ref<TargetGroup> group;  ///< Its first member is the enemy.

private:
  void OnActivate() override;
};
