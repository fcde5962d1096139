/*
 * Fills a map's points with bodies in random order and puts the player on its own point.
 */
#include "spider/maps/EnemyPoints.h"

#include "framework/util/Helper.h"
#include "spider/bodies/HeroBaseSpider.h"

void EnemyPoints::Init(GameMode_Spider& controller, HeroBaseSpider& player) {
  numberEnemy = static_cast<int>(enemyPoints.size());
  auto points = enemyPoints;
  // Shuffles a copy; the first point drawn gets the ally, the second the cannon.
  Helper::Shuffle(points);
  for (int i = 0; i < numberEnemy; ++i) {
    const Template& recipe = i == 0 ? allyTemplate : i == 1 ? cannonTemplate : enemyTemplate;
    SceneObject& body = Instantiate(recipe, points[i]->transform().Position(), {}, transform());
    body.Get<HeroBaseSpider>()->Init(controller);
  }
  player.transform().SetPosition(playerPoint->Position());
}
