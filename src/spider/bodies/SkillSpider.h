#pragma once

#include "engine/core/Template.h"
#include "engine/physics/ContactListener.h"
#include "spider/bodies/HeroBaseSpider.h"

/// A box that the hero can reel in and throw. It needs no level.
class SkillSpider : public HeroBaseSpider, public ContactListener {
public:
  /// For the next two seconds it breaks on the first enemy that it meets.
  void ThrowSkill(Vec3 direction);

  float forceSkill = 500;
  float damageRate = 1;  ///< Of the enemy's present health.
  Template hitTemplate;

private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  RunningRoutine checkEnableCollider;
  bool active = false;
};
