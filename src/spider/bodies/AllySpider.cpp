/*
 * A captive idles until it is rescued or killed. It joins the level's count when bound, and at the
 * start of the game it gets health scaled to the enemies' attack. A rescue runs through
 * CollectAlly, which lifts the body away and then despawns it. Death comes from the base's health
 * listener and hands the level's loss to the camera as a callback. Both ways set isDie and switch
 * the contact collider off.
 */
#include "spider/bodies/AllySpider.h"

#include "actors/states/State.h"
#include "actors/stats/Stats.h"
#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "data/keys/PoolKeys.h"
#include "engine/core/Pools.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "meta/preview/HeroFragmentLoader.h"
#include "services/AudioManager.h"
#include "spider/CameraManager_Spider.h"
#include "spider/GameMode_Spider.h"

namespace {

/// Its health, in multiples of an enemy's attack.
constexpr int kHealthFactor = 10;
constexpr float kLiftDepth = -1;
constexpr float kLiftHeight = 20;
constexpr float kLiftSeconds = 3;

}  // namespace

void AllySpider::OnCreate() {
  HeroBaseSpider::OnCreate();
  DB_Player_Model = DataConnector::Instance().DB_Enemy->GetModel(ModeType::Spider);
  materialPrefs = GameMaterialsPrefs::GetRandomHero_AllySpider();
  heroFragmentLoader->Init(materialPrefs);
  heroSpiderType = HeroSpiderType::Ally;
}

void AllySpider::Init(::GameMode_Spider& controller) {
  HeroBaseSpider::Init(controller);
  controller.AddCountAlly(*this);
}

void AllySpider::OnBrainAddStateComplete() {
  StateComponent().ChangeState<IdleState>();
}

void AllySpider::OnStartGame() {
  HeroBaseSpider::OnStartGame();
  const int level = DataManager::Instance().GameInfoPrefs().Level(ModeType::Spider);
  const int atk = GameMaterialsPrefs::Calculate_Atk(
      DB_Player_Model.atk, GameMaterialsPrefs::GetAtkBonus_Enemy(ModeType::Spider, level),
      materialPrefs->heroPrefs.atk);
  // An attack of 150 gives 1500 health. The product saturates, so a huge attack at a high level
  // cannot wrap round to negative health.
  StatsComponent().Init(StatsName(StatsType::HP), static_cast<float>(SaturatingMul(atk, kHealthFactor)));
}

void AllySpider::CollectAlly() {
  isDie = true;
  Pools::Spawn(PoolKeys::Hit, hitCollect, Position());
  // With the collider off, the hero cannot touch and collect the same ally twice.
  collider->SetEnabled(false);
  for (const Ref<SceneObject>& bond : spines) {
    bond->SetActive(false);
  }
  // Keeps x and y but replaces the depth, so a body at (4, 2, 0) starts its lift from (4, 2, -1).
  const Vec3 start(Vec2(Position()), kLiftDepth);
  transform().SetPosition(start);
  if (GameMode_Spider) {
    GameMode_Spider->OnAllyCollect();
  }

  // The line takes it through ceilings.
  rb->isKinematic = true;
  const Vec3 end = start + kUp * kLiftHeight;
  lineRenderer->SetPosition(0, start);
  lineRenderer->SetPosition(1, end);
  // The far end of the line stays fixed while the near end follows the body, so the line shortens
  // to nothing. At progress 0.5 the body is 10 units up.
  const auto lift = [this, start, end](float progress) {
    transform().SetPosition(Lerp(start, end, progress));
    lineRenderer->SetPosition(0, Position());
  };
  TweenProgress(this, kLiftSeconds, lift).OnComplete([this] { Despawn(); });
  AudioManager::Instance().PLayAudio_Princess();
}

void AllySpider::OnDeath() {
  HeroBaseSpider::OnDeath();
  isDie = true;
  anim->SetEnabled(false);
  animator->SetEnabled(false);
  collider->SetEnabled(false);
  ActorAction().OnDie(*this);
  // The callback holds its own reference to the level and nothing of this body.
  if (const Ref<::GameMode_Spider> level = GameMode_Spider) {
    level->cameraManager_Spider->FollowAlly(*this, level->WhileAlive([level] { level->OnPlayerDeath(); }));
  }
}
