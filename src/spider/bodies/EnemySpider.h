#pragma once

#include "data/records/MaterialPrefs.h"
#include "data/tables/DB_Player.h"
#include "spider/bodies/ShooterSpider.h"

class AllySpider;
class HeroFragmentLoader;

/// A guard that the level counts. It shoots at an ally that stands beside it, or else at the hero.
class EnemySpider : public ShooterSpider {
public:
  void Init(::GameMode_Spider& controller) override;
  void OnStartGame() override;
  void Hit(Vec3 direction) override { AddForce(direction * forceHit); }
  void Idle() override;
  /// Whether the hero is the first thing on the way to `target`.
  bool CheckRayCast(const IActor& target) const;

  Ref<HeroFragmentLoader> heroFragmentLoader;
  Ref<Transform> tfHip;                   ///< Where it vanishes.
  LayerMask layerLeftRight = kAllLayers;  ///< Searched for the ally beside it.
  Ref<Behaviour> anim;
  Ref<Behaviour> animator;
  Template hitDespawn;
  MaterialPtr materialPrefs;

private:
  void OnCreate() override;
  void OnBrainAddStateComplete() override { Idle(); }
  void OnDeath() override;
  void Face(const Actor& target) override;

  Ref<AllySpider> FindAllyLeftRight() const;
  void HitDespawn();

  ::DB_Player_Model DB_Player_Model;
};
