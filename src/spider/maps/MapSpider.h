#pragma once

#include <functional>
#include <vector>

#include "data/tables/DB_LevelSwings.h"
#include "engine/core/Template.h"
#include "framework/Prelude.h"

class GameMode_Spider;
class HeroBaseSpider;

/// A map of the rope mode. It fills as many of its spawn points as the level table asks for, picked at
/// random.
class MapSpider : public Behaviour {
public:
  using Points = std::vector<Ref<Transform>>;

  /// Spawns the level's bodies, and puts the hero at its start.
  virtual void Init(::GameMode_Spider& controller, HeroBaseSpider& hero);

  Ref<Transform> trap;  ///< The parent of the spawned bodies.
  Ref<Transform> playerPoint;
  Template enemyTemplate;
  Template allyTemplate;
  Points enemyPoints;  ///< For allies too.

protected:
  using BodyCallback = std::function<void(HeroBaseSpider&)>;

  /// `points` is a copy of `enemyPoints`.
  virtual void SpawnRandomEnemy(Points points);
  /// `onComplete` gets the body at once, bound to the level.
  virtual void Spawn(const Template& recipe, const Transform& point, const BodyCallback& onComplete = {});

  Ref<::GameMode_Spider> GameMode_Spider;

private:
  void SetPositionPlayer();

  Ref<HeroBaseSpider> player;
  ::DB_LevelSwings_Model DB_LevelSwings_Model;
};
