#pragma once

#include "data/tables/DB_Weapon.h"
#include "framework/Prelude.h"

class DB_Player;
class HeroRagdollBase;
struct DB_Player_Model;

/// What a duel fighter holds. Its skill casts itself whenever the cool-down runs out. Cool-downs and skill
/// times are real seconds, and pass only once the fight has begun.
class WeaponBase : public Behaviour {
public:
  /// How hard a weapon's hit shakes the camera.
  static constexpr float kHitShake = 1;

  /// Sets up a new copy for its bearer.
  virtual void Init(HeroRagdollBase& bearer);
  virtual void OnAtttack(HeroRagdollBase& /*defender*/) {}
  /// Starts the skill, also while it is running.
  virtual void OnCastSkill() {}

  void UpdateAtk();
  void OnResetTimeCoolDown() { cuTimeCoolDown = maxTimeCoolDown; }
  /// Counts the running skill down by one frame.
  void CoolDownTimeActive();

  Ref<SceneObject> objSkill;  ///< Shown while the skill runs. May be absent.
  float maxTimeCoolDown = 5;
  float firstTimeCoolDown = 3;

protected:
  void OnLateFrame() override;
  /// Each frame while the skill runs.
  virtual void OnActive() {}

  /// Takes attack and skill time from the weapon's row.
  void Equip(HeroRagdollBase& bearer, const ::DB_Weapon_Model& row);
  /// The same for a weapon with a skill, which also takes its cool-down from the row.
  void EquipWithSkill(HeroRagdollBase& bearer, const ::DB_Weapon_Model& row);
  void BeginSkill();
  bool IsSkillActive() const { return isActive; }

  /// Of one hit, under the bearer's present buff.
  float Damage() const;
  /// The fight has begun, and neither fighter is down.
  bool CanStrike(const HeroRagdollBase& defender) const;
  /// A hit in close combat, which the defender's hit gate may turn away.
  void Strike(HeroRagdollBase& defender);
  /// Deals the damage and staggers the defender.
  void Hurt(HeroRagdollBase& defender) const;
  /// The slow motion, effect, sound and shake of a hit that has landed.
  static void ShowHit(HeroRagdollBase& defender);

  Ref<HeroRagdollBase> heroRagdollBase;

private:
  void SetSkillActive(bool value);

  int atk = 0;
  const ::DB_Player_Model* DB_Player_Model = nullptr;
  std::shared_ptr<const ::DB_Player> DB_Player;
  ::DB_Weapon_Model DB_Weapon_Model;
  float cuTimeCoolDown = 0;
  bool isActive = false;
  float timeCoolDownRotate = 0;  ///< What is left of the running skill.
  float maxTimeCoolDownRotate = 5;
};
