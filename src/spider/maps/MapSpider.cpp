/*
 * Fills a map with bodies for the saved level and puts the hero at its start. `Init` stores the
 * controller and the level's table row before it spawns, because `Spawn` hands the one to each
 * body and `SpawnRandomEnemy` takes its counts from the other. Both spawning steps are virtual, so
 * a map can replace the random fill and keep the rest.
 */
#include "spider/maps/MapSpider.h"

#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "framework/util/Helper.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/HeroBaseSpider.h"

void MapSpider::Init(::GameMode_Spider& controller, HeroBaseSpider& hero) {
  GameMode_Spider = controller;
  player = hero;
  const int level = DataManager::Instance().GameInfoPrefs().level_Spider;
  DB_LevelSwings_Model = DataConnector::Instance().DB_LevelSwings->GetModelByLevel(level);
  SpawnRandomEnemy(enemyPoints);
  SetPositionPlayer();
}

void MapSpider::SpawnRandomEnemy(Points points) {
  Helper::Shuffle(points);
  const int count = static_cast<int>(points.size());
  const int sure = std::clamp(DB_LevelSwings_Model.enemy, 0, count);
  // The chance bodies get what the sure enemies leave: with 5 points and a row of enemy 4 and ally
  // 3, 4 are enemies and 1 is drawn.
  const int byChance = std::clamp(DB_LevelSwings_Model.ally, 0, count - sure);
  for (int i = sure - 1; i >= 0; --i) {
    Spawn(enemyTemplate, *points[i]);
  }
  for (int i = sure + byChance - 1; i >= sure; --i) {
    Spawn(Helper::RandomResult_100Percent(50) ? enemyTemplate : allyTemplate, *points[i]);
  }
}

void MapSpider::Spawn(const Template& recipe, const Transform& point, const BodyCallback& onComplete) {
  HeroBaseSpider& body = *Instantiate(recipe, point.Position(), {}, trap).Get<HeroBaseSpider>();
  body.Init(*GameMode_Spider);
  CallIfSet(onComplete, body);
}

void MapSpider::SetPositionPlayer() {
  player->transform().SetPosition(playerPoint->Position());
}
