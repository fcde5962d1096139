/*
 * Drives an attack from cooldown to projectile. A finished cooldown or a new target calls
 * AttackTarget, which casts the skill and enters the attack state; the clip's event then fires the
 * shot, and the clip's end returns the body to idle. The cooldown is locked at creation, so a
 * subclass must unlock it once the game has started.
 */
#include "spider/bodies/ShooterSpider.h"

#include "actors/anim/AnimationInfo.h"
#include "actors/bullets/Bullet.h"
#include "actors/skills/Skill.h"
#include "actors/states/State.h"
#include "data/keys/PoolKeys.h"
#include "data/keys/SkillKeys.h"
#include "engine/core/Pools.h"

namespace {

constexpr float kReloadSeconds = 5;
/// The projectiles of this mode take shares of health instead.
constexpr float kNominalDamage = 10;

}  // namespace

void ShooterSpider::OnCreate() {
  HeroBaseSpider::OnCreate();
  skill = SkillComponent().AddSkill(SkillKeys::SKILL_1, kReloadSeconds, kReloadSeconds);
  skill->OnCoolDownComplete().Add(this, &ShooterSpider::AttackTarget);
  SkillComponent().LockCoolDown(true);
}

void ShooterSpider::OnAddListener(IActor& owner) {
  HeroBaseSpider::OnAddListener(owner);
  ActorAction().OnTargetChanged.Add(this, &ShooterSpider::OnTargetChanged);
}

void ShooterSpider::OnRemoveListener(IActor& owner) {
  HeroBaseSpider::OnRemoveListener(owner);
  ActorAction().OnTargetChanged.Remove(this, &ShooterSpider::OnTargetChanged);
  skill->OnCoolDownComplete().Remove(this, &ShooterSpider::AttackTarget);
}

void ShooterSpider::AttackTarget() {
  const Ref<Actor> target = FinderComponent().Target();
  // Returning here leaves the skill uncast, so the next attempt has to come from a change of
  // target.
  if (!isStartGame || isDie || !target || target->IsDie()) {
    return;
  }
  // While the skill is not ready the cast fails and no attack starts, but the body still turns to
  // its target.
  if (SkillComponent().CastSkill(SkillKeys::SKILL_1)) {
    StateComponent().ChangeState<AttackState>();
  }
  Face(*target);
}

void ShooterSpider::ShootTarget() {
  // The target is read afresh when the event fires, so a change during the wind-up redirects the
  // shot.
  const Ref<Actor> target = FinderComponent().Target();
  if (!isStartGame || !target) {
    return;
  }
  SceneObject& shot = Pools::Spawn(PoolKeys::Bullet, bulletTemplate, firePoint->Position(), LaunchRotation());
  // Pooled projectiles are reused, so each one gets its shooter and target anew.
  shot.Get<Bullet>()->Init(this, target, kNominalDamage);
  Face(*target);
}

void ShooterSpider::OnAnimationEvent(const AnimationInfo&, const EventInfo& event) {
  if (event.eventName == eventAttack) {
    ShootTarget();
  }
}

void ShooterSpider::OnAnimationComplete(const AnimationInfo& info) {
  if (info.animationName == animAttack) {
    StateComponent().ChangeState<IdleState>();
  }
}
