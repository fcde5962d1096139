#pragma once

#include "actors/ActorAction.h"
#include "data/Enums.h"
#include "duel/Mounts.h"
#include "engine/physics/ContactListener.h"

class DB_Player;
class HeroRagdollBase;
struct DB_Player_Model;
struct DB_Weapon_Model;

/// Whatever a fighter strikes with: its trigger deals a hit when it enters a part of the other fighter.
class Attacker : public Mount, public ContactListener {
public:
  Ref<HeroRagdollBase> heroRagdollBase;  ///< Set it before the object wakes.
  int atk = 0;

  /// Takes the fighter's attack anew, with the bonus of the last weapon taken.
  void UpdateAtk();
  void OnEquipWeapon(WeaponType type, bool isRightHand);

  void OnTriggerEnter(Collider& other) override;

protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

private:
  void OnInitHPComplete(StatsPtr) { OnFighting(); }
  /// A weapon that was handed over before the fight loses its bonus here.
  void OnFighting() { SetAtk(0); }
  void SetAtk(int bonusPercent);
  float DamageFactor(const SceneObject& part) const;
  void Hit(HeroRagdollBase& defender, int damage);

  const ::DB_Player_Model* DB_Player_Model = nullptr;
  std::shared_ptr<const ::DB_Player> DB_Player;
  const ::DB_Weapon_Model* DB_Weapon_Model = nullptr;
};

/// A fist.
class ArmWeapon : public Attacker {};

/// A foot.
class LegWeapon : public Attacker {};
