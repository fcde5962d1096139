/*
 * An enemy picks its target and real stats when the game starts, then leaves the shooting to its
 * base class. Binding adds it to the level's count, and its death is reported back to the level
 * once. The dead body stays for two seconds before it is replaced by a hit effect. Init must come
 * before the start of the game, since it subscribes the body to that event.
 */
#include "spider/bodies/EnemySpider.h"

#include "actors/states/State.h"
#include "actors/stats/Stats.h"
#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "data/keys/PoolKeys.h"
#include "data/keys/TagKeys.h"
#include "engine/core/Pools.h"
#include "engine/physics/Physics.h"
#include "meta/preview/HeroFragmentLoader.h"
#include "spider/CameraManager_Spider.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/AllySpider.h"

namespace {

constexpr float kNeighbourDistance = 2;
constexpr float kVanishSeconds = 2;

}  // namespace

void EnemySpider::OnCreate() {
  ShooterSpider::OnCreate();
  DB_Player_Model = DataConnector::Instance().DB_Enemy->GetModel(ModeType::Spider);
  materialPrefs = DataManager::Instance().GameMaterials().GetRandomHero_EnemySpider();
  heroFragmentLoader->Init(materialPrefs);
  heroSpiderType = HeroSpiderType::Enemy;
}

void EnemySpider::Init(::GameMode_Spider& controller) {
  ShooterSpider::Init(controller);
  controller.AddCountEnemy(*this);
}

void EnemySpider::OnStartGame() {
  ShooterSpider::OnStartGame();
  // The base call above has already set isStartGame, without which AttackTarget would drop an
  // attack on this target. When no ally is found, the finder's own choice stands.
  if (const Ref<AllySpider> ally = FindAllyLeftRight()) {
    ActorAction().OnSetTarget(ally);
  }
  SkillComponent().LockCoolDown(false);

  using Rules = GameMaterialsPrefs;
  const int level = DataManager::Instance().GameInfoPrefs().Level(ModeType::Spider);
  const HeroPrefs& hero = materialPrefs->heroPrefs;
  const int hp =
      Rules::Calculate_HP(DB_Player_Model.hp, Rules::GetHPBonus_Enemy(ModeType::Spider, level), hero.hp);
  const int atk =
      Rules::Calculate_Atk(DB_Player_Model.atk, Rules::GetAtkBonus_Enemy(ModeType::Spider, level), hero.atk);
  // These replace the placeholder 100 health and 150 attack from the base's OnCreate.
  StatsComponent().Init(StatsName(StatsType::HP), static_cast<float>(hp));
  StatsComponent().Init(StatsName(StatsType::ATK), static_cast<float>(atk));
}

Ref<AllySpider> EnemySpider::FindAllyLeftRight() const {
  // The left side is searched first, so with allies on both sides the left one is chosen. The
  // sides are fixed axes and do not turn with the body.
  for (const Vec3& side : {-kRight, kRight}) {
    // Takes every hit within 2 units, so an untagged collider in between does not hide the ally.
    for (const RaycastHit& hit :
         Use<Physics>().RaycastAll(Position(), side, kNeighbourDistance, layerLeftRight)) {
      if (hit.collider->object().HasTag(TagKeys::Ally)) {
        return hit.collider->object().Get<AllySpider>();
      }
    }
  }
  return {};
}

bool EnemySpider::CheckRayCast(const IActor& target) const {
  // The ray has no length limit and stops at the first collider. The target gives only the
  // direction, so the answer is also true when the hero stands beyond it on the same line.
  const auto hit = Use<Physics>().Raycast(Position(), Normalized(target.Trans().Position() - Position()));
  return hit && hit->collider->object().HasTag(TagKeys::Player);
}

void EnemySpider::Idle() {
  StateComponent().ChangeState<IdleState>();
}

void EnemySpider::Face(const Actor& target) {
  // An enemy at x 3 with its target at x 1 passes true; equal x passes false.
  AnimComponent().FlipX(Position().x > target.Trans().Position().x);
}

void EnemySpider::OnDeath() {
  ShooterSpider::OnDeath();
  if (GameMode_Spider) {
    GameMode_Spider->cameraManager_Spider->ShowSlomotion(*this);
  }
  anim->SetEnabled(false);
  animator->SetEnabled(false);
  collider->SetEnabled(false);
  // The effect is spawned after the body is deactivated, at the hip's position of that moment, not
  // where the enemy was struck.
  DelayCallback(kVanishSeconds, [this] {
    Despawn();
    HitDespawn();
  });
  ActorAction().OnDie(*this);
  // OnDeath comes again for each further health change at or below zero. The exchange returns the
  // old flag, so the first call sees false and counts the death, and later calls see true and skip
  // it.
  if (!std::exchange(isDie, true) && GameMode_Spider) {
    GameMode_Spider->OnEnemyDeath();
  }
}

void EnemySpider::HitDespawn() {
  Pools::Spawn(PoolKeys::Hit, hitDespawn, tfHip->Position());
}
