#pragma once

#include <string>

#include "data/records/MaterialPrefs.h"
#include "data/tables/DB_Player.h"
#include "engine/core/Template.h"
#include "engine/physics/ContactListener.h"
#include "spider/bodies/HeroBaseSpider.h"

namespace engine {
class Finger;
class ParticleSystem;
struct RaycastHit;
}  // namespace engine

class HeroFragmentLoader;
class SpiderMovement;

/// The player's hero. It strikes the enemies and collects the allies that it touches, and throws a box that
/// it has reeled in. While its rope holds a body, only contacts with that body count.
class PlayerSpider : public HeroBaseSpider, public ContactListener {
public:
  void OnStartGame() override;
  void OnAddListener(IActor& owner) override;
  void OnRemoveListener(IActor& owner) override;
  void ApplyDamage(float damage) override;

  void Idle() override;
  void Fall() override;
  void Swing() override;
  void Throw() override;
  void Kick();
  void Punch();
  /// During a punch, a kick or a throw.
  bool IsAttacking() const;
  /// The enemy that a blow is on its way to.
  Ref<HeroBaseSpider> Victim() const { return target; }

  /// Turns its forward axis towards `direction`, by one frame's worth of `speed`.
  void LookAt(Vec3 direction);
  /// Upright and unmirrored.
  void SetRotationDefault();
  /// Pushes harder with every frame until `ResetForce`.
  void AddForceMove(Vec3 direction);
  void ResetForce() { currentForce = forceMove; }
  void UpgradeSuccess();

  Ref<HeroFragmentLoader> heroFragmentLoader;
  Ref<SpiderMovement> spiderMovement;
  Ref<Collider> enviromentCollider;  ///< Shoves boxes, and so is off while one is held.
  Ref<Transform> body;
  Ref<Transform> firePoint;  ///< Where a box is held.
  Template hitTemplate;
  float speedOfForce = 30;
  float currentForce = 5;
  float forceMove = 5;
  float speed = 200;  ///< Degrees to the second.
  // The events of its clips.
  std::string throw_target = "throw_target";
  std::string fly_kick = "fly_kick";
  std::string punch = "punch";
  std::string show_slomotion = "show_slomotion";
  std::string hide_slomotion = "hide_slomotion";
  Ref<Behaviour> anim;
  Ref<Behaviour> animator;
  Ref<ParticleSystem> upgradeEffect;
  MaterialPtr materialPrefs;

private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnAnimationEvent(const AnimationInfo& info, const EventInfo& event) override;
  void OnAnimationComplete(const AnimationInfo& info) override;
  void OnBrainAddStateComplete() override;
  void OnDeath() override;

  bool TakesInput() const;
  void OnFingerDown(Finger& finger);
  void OnFingerUp(Finger& finger);
  void OnRayCastToTarget(const RaycastHit& hit, Vec3 direction);

  /// Drops the rope, and brings both to a halt.
  void Meet(HeroBaseSpider& other);
  void AttackTarget(HeroBaseSpider& enemy);
  void OnAttackTarget();
  void SpawnHit();
  void ThrowTarget(HeroBaseSpider& box);
  void OnThrowTarget();
  void OnCollectAlly(HeroBaseSpider& ally);
  /// Switches the contact collider off until the answer is called. All that it overlaps then enters anew.
  [[nodiscard]] Callback SuspendContacts();

  Ref<HeroBaseSpider> skillSpider;  ///< The box grabbed last.
  StatePtr punchState;
  StatePtr fly_KickState;
  StatePtr throwState;
  StatePtr fallState;
  StatePtr swing;
  ::DB_Player_Model DB_Player_Model;
  Ref<HeroBaseSpider> target;
};
