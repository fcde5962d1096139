#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "framework/Prelude.h"

class GameMode_Spider;
class HeroBaseSpider;

/// Marks a spawn point of `EnemyPoints`.
class EnemyPoint : public Behaviour {
public:
  Template heroBaseTemplate;
};

/// The spawner from before the level table, and the only one that places a cannon. It fills all its points:
/// one with an ally, one with a cannon and the rest with enemies.
class EnemyPoints : public Behaviour {
public:
  void Init(GameMode_Spider& controller, HeroBaseSpider& player);

  std::vector<Ref<EnemyPoint>> enemyPoints;
  Ref<Transform> playerPoint;
  Template enemyTemplate;
  Template allyTemplate;
  Template cannonTemplate;
  int numberEnemy = 5;  ///< After `Init`, the number of its points.
};
