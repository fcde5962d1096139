#pragma once

#include "actors/Actor.h"
#include "data/Enums.h"
#include "data/records/MaterialPrefs.h"
#include "engine/core/Template.h"

namespace engine {
class ConfigurableJoint;
class Label;
class ParticleSystem;
class RigidBody;
class VirtualCamera;
}  // namespace engine

class BuffBase;
class HeroFragmentLoader;
class WeaponBase;
struct DB_Player_Model;

enum class HeroRagdollType { Player = 0, Enemy = 1 };

/// A fighter of the duel, on either side. Its object needs a brain, a state, a stats, a health and a finder
/// part. The jointed body lies below it and moves by itself: ask `rigidbody` or `tfBody` where the fighter
/// is.
class HeroRagdollBase : public Actor, public IListener {
public:
  Ref<HeroFragmentLoader> heroFragmentLoader;
  Ref<RigidBody> rigidbody;          ///< The body that steering drives.
  Ref<RigidBody> head;               ///< Lifted after a win.
  std::vector<Ref<RigidBody>> hips;  ///< Held still until the fight starts.
  Ref<Transform> tfBody;             ///< Where effects and projectiles go. A knock-out hides its object.
  Ref<ConfigurableJoint> joint;      ///< Its z motion is locked shortly after the start.
  Ref<SceneObject> objBodyTest;
  Ref<SceneObject> objPower;  ///< Shown before the fight and after a win.
  Ref<Label> txtName;
  Ref<SceneObject> objStats;  ///< Follows the body.
  Ref<BuffBase> buffBase;
  Template objHit;
  Ref<ParticleSystem> upgradeEffect;
  Template objDead;

  // The "forces" of steering are speeds once multiplied by the frame time.
  float maxForce = 600;
  float forceSpeed = 0.02f;  ///< Gained with each call of `OnMove`.
  float curForce = 0;
  float force = 300;  ///< What the player is left with after a hit; the bot is left with none.
  float forceAttack = 500;
  float forceHit = 500;  ///< The speed of `AddForceHit`.
  float forceWin = 20;   ///< The speed at which the winner's head rises.
  float maxClaimX = 8.5f, minClaimX = -9, maxClaimY = 9, minClaimY = -9;

  Ref<VirtualCamera> virtualCamera;  ///< The close-up of the knock-out sequence.
  Template weapon_1_gloves;
  Template weapon_2_sword;
  Template weapon_3_shield;
  Template weapon_4_chicken;
  Ref<WeaponBase> currentWeapon;

  bool isFight = false;
  HeroRagdollType heroRagdollType = HeroRagdollType::Player;
  /// The hero whose attack and health count. The player's is replaced by the chosen one; the bot keeps its
  /// own, whatever body it is given.
  MaterialPtr materialPrefs = std::make_shared<MaterialPrefs>();
  int damageMultiply = 1;

  /// This fighter has landed a limb hit, or a weapon has gone for it.
  HandlerChain<> onAttackTarget;
  /// The weapon, and whether it goes into the right hand.
  HandlerChain<WeaponType, bool> onEquipWeapon;
  HandlerChain<> onClickSkill;
  HandlerChain<> onFighting;

  // Shown in testing mode only.
  Ref<SceneObject> objStatsTesting;
  Ref<Label> txtHP;
  Ref<Label> txtSkill;
  Ref<Label> txtAtk;

  /// Builds the body, once, and sets health afresh from the tables and the upgrades.
  void Init(HeroRagdollType type);
  /// Frees the body, and initialises it again so that upgrades bought meanwhile count.
  void Fight();
  bool IsPlayer() const { return heroRagdollType == HeroRagdollType::Player; }
  /// The finder's target. Throws when that is no fighter.
  HeroRagdollBase& Opponent() const;

  /// This side's row of the stats tables.
  const ::DB_Player_Model& StatsRow() const;
  /// That row's, the upgrades' and the hero's attack as they stand now, and `bonusPercent` of that on top.
  int CalculateAtk(const ::DB_Player_Model& row, int bonusPercent = 0) const;
  /// What a blow of that attack deals, the power buff included.
  int CalculateDamage(float factor, int atk) const;

  void OnMove(Vec2 direction);
  void OnAttack(Vec2 direction) { OnMove(direction); }
  void ResetForce();
  void AddForceHit(Vec2 direction);
  void StopMove();

  /// Up to level sum 1000 the player loses only a little, and nothing once nearly down.
  void SubHealth(float hp);
  /// Enters the hit state for a second.
  void OnHit(Vec3 position);
  /// The hit gate: true when it is open, which closes it for 1.5 s.
  bool IsAttackOneTimes();
  /// Nearly stops the game for a moment, unless this fighter is down.
  void OnSlomotion();
  void SpawnHit(Vec3 position);

  void OnIdle();
  void OnDead();
  void OnWin();
  /// Swaps the body for the knock-out effect.
  void OnSpawnEffectDead();
  void Stop() {}

  void BuffShield_Armor();
  void BuffShield_Power();
  void UpgradeSuccess();

  /// Empty for a value that is no weapon.
  Template GetWeapon(WeaponType type) const;
  void GenerateWeapon(WeaponType type);
  void OnClickSkill() { onClickSkill(); }

  void OnAddListener(IActor& actor) override;
  void OnRemoveListener(IActor& actor) override;

protected:
  void OnFirstFrame() override;
  void OnLateFrame() override;

private:
  void OnBrainAddStateComplete();
  void OnFighting() { Init(heroRagdollType); }
  void HoldHips(bool isHeld);

  StatePtr attackState;
  StatePtr hitState;
  const ::DB_Player_Model* DB_Player_Model = nullptr;
  RunningRoutine delayHitDone;
  RunningRoutine delaySlomotion;
  bool attackOneTimes = false;  ///< The hit gate is closed.
  bool isTutorial = false;
  bool isShowArrow = false;
  bool isMovePlayerWin = false;
};

/// The fighter of both sides: one that is knocked out when its health is gone.
class PlayerRagdoll : public HeroRagdollBase {
public:
  void OnAddListener(IActor& actor) override;
  void OnRemoveListener(IActor& actor) override;

private:
  void OnHealthChanged(IHealthComponent& health);
};
