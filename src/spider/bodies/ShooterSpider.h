#pragma once

#include <string>

#include "engine/core/Template.h"
#include "spider/bodies/HeroBaseSpider.h"

/// A body that shoots at its finder's target: whenever that changes, and five seconds after each attack.
/// A countdown that ends without a living target is not restarted.
class ShooterSpider : public HeroBaseSpider {
public:
  void OnAddListener(IActor& owner) override;
  void OnRemoveListener(IActor& owner) override;

  std::string eventAttack = "attack";  ///< The clip event that fires.
  std::string animAttack = "attack";
  Ref<Transform> firePoint;
  Template bulletTemplate;

protected:
  void OnCreate() override;
  void OnAnimationEvent(const AnimationInfo& info, const EventInfo& event) override;
  void OnAnimationComplete(const AnimationInfo& info) override;

  /// Comes with each attack and each shot.
  virtual void Face(const Actor& /*target*/) {}
  /// The rotation that a projectile starts with.
  virtual Quat LaunchRotation() const { return {}; }

private:
  void OnTargetChanged() { AttackTarget(); }
  void AttackTarget();
  void ShootTarget();

  SkillPtr skill;
};
