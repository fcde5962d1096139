// What the hero does with the bodies that it touches: blows, throws and rescues.

#include "actors/anim/AnimationInfo.h"
#include "actors/states/State.h"
#include "data/keys/PoolKeys.h"
#include "data/keys/TagKeys.h"
#include "engine/core/Pools.h"
#include "engine/tween/Tween.h"
#include "services/AudioManager.h"
#include "services/Haptics.h"
#include "spider/bodies/PlayerSpider.h"
#include "spider/bodies/SkillSpider.h"
#include "spider/bodies/SpiderMovement.h"

namespace {

// How long a caught box takes to reach the fire point.
constexpr float kGrabSeconds = 0.15f;
/// From the end of a blow or throw until the hero can meet a body again.
constexpr float kRecoverySeconds = 0.1f;

}  // namespace

void PlayerSpider::OnTriggerEnter(Collider& other) {
  // A copy of the reference, so the box can still be used after Meet has stopped the grapple.
  const Ref<HeroBaseSpider> hooked = spiderMovement->target;
  if (hooked && &hooked->transform() != &other.transform()) {
    return;
  }
  if (const auto enemy = Behind(other, TagKeys::Enemy)) {
    ActorAction().OnSetTarget(enemy);
    AttackTarget(*enemy);
  } else if (const auto ally = Behind(other, TagKeys::Ally)) {
    // Enemies and allies count with or without a rope, while a box counts only when it is the
    // hooked body.
    OnCollectAlly(*ally);
  } else if (hooked && other.object().HasTag(TagKeys::SkillSpider)) {
    ThrowTarget(*hooked);
  }
}

void PlayerSpider::Meet(HeroBaseSpider& other) {
  other.Stop();
  spiderMovement->StopGrapple();
  Stop();
}

void PlayerSpider::AttackTarget(HeroBaseSpider& enemy) {
  if (IsAttacking()) {
    return;
  }
  Meet(enemy);
  const Vec3 toEnemy = enemy.Position() - Position();
  // An enemy below is kicked, one level or above is punched. A hero at y 5 and an enemy at y 3
  // give -2, so a kick.
  if (toEnemy.y < 0) {
    Kick();
  } else {
    Punch();
  }
  LookAt(Normalized(toEnemy));
  AnimComponent().FlipX(toEnemy.x > 0);
  // Only remembered here. The damage waits for the clip's event, which calls OnAttackTarget.
  target = enemy;
}

void PlayerSpider::OnAttackTarget() {
  if (!target) {
    return;
  }
  // The push comes before the damage, so it is applied before any death handling.
  target->Hit(Normalized(target->Position() - Position()));
  SpawnHit();
  IHealthComponent& health = target->HealthComponent();
  health.SetCurrentHealth(health.CurrentHealth() - GetDamage());
  // Cleared so that a second event from the same clip does no more damage.
  target = {};
  AudioManager::Instance().PLayAudio_AttackEnemy();
  VibrateIfOn(500);
}

void PlayerSpider::SpawnHit() {
  // The effect appears at the finder's target, and is left out if there is none.
  if (const Ref<Actor> aim = FinderComponent().Target()) {
    Pools::Spawn(PoolKeys::Hit, hitTemplate, aim->Trans().Position());
  }
}

void PlayerSpider::ThrowTarget(HeroBaseSpider& box) {
  // With nothing to aim at, the box stays on the rope and nothing changes.
  if (IsAttacking() || !FinderComponent().Target()) {
    return;
  }
  // Stays off until OnAnimationComplete or OnCollectAlly turns it on again. Any new way of cutting
  // a throw short must do the same.
  enviromentCollider->SetEnabled(false);
  skillSpider = box;
  Meet(box);
  Throw();
  // The fire point is read once, so the box does not follow if the hero moves during the grab.
  TweenMove(box.transform(), firePoint->Position(), kGrabSeconds);
  AnimComponent().FlipX(box.Position().x > Position().x);
}

void PlayerSpider::OnThrowTarget() {
  const Ref<SkillSpider> box = skillSpider.As<SkillSpider>();
  // Looked up again at the moment of release. If the target has gone since the grab, the box is
  // not thrown.
  const Ref<Actor> aim = FinderComponent().Target();
  if (box && aim) {
    box->ThrowSkill(Normalized(aim->Trans().Position() - box->Position()));
    AudioManager::Instance().PLayAudio_Throw();
  }
}

void PlayerSpider::OnCollectAlly(HeroBaseSpider& ally) {
  Meet(ally);
  // That cuts short a throw, whose end would have done this.
  enviromentCollider->SetEnabled(true);
  ally.CollectAlly();
}

void PlayerSpider::OnAnimationEvent(const AnimationInfo& info, const EventInfo& event) {
  const bool isBlow = info.animationName == fly_kick || info.animationName == punch;
  if (event.eventName == throw_target) {
    OnThrowTarget();
  } else if (event.eventName == fly_kick || (event.eventName == punch && isBlow)) {
    OnAttackTarget();
  }
}

void PlayerSpider::OnAnimationComplete(const AnimationInfo& info) {
  const auto hasEnded = [&](const StatePtr& state) { return state->AnimationName() == info.animationName; };
  // Matched by clip name, not by current state, so the three states must have been cached first.
  if (hasEnded(punchState) || hasEnded(fly_KickState) || hasEnded(throwState)) {
    // Contacts stop at once and return 0.1 seconds later. A body still overlapping then enters
    // anew and can be struck without the hero moving away first.
    DelayCallback(kRecoverySeconds, SuspendContacts());
    enviromentCollider->SetEnabled(true);
    Fall();
  }
}
