#pragma once

#include "actors/PartInterfaces.h"
#include "spider/maps/MapSpider.h"

namespace engine {
class Finger;
}

/// A map with one enemy, which the camera shows before the player may start, and a hint that stays until the
/// first shot of the rope.
class HintedMapSpider : public MapSpider {
public:
  Ref<HeroBaseSpider> ally;
  Ref<SceneObject> tutorialDes;
  Ref<SceneObject> arrow;

private:
  void OnActivate() override;
  void OnDeactivate() override;
  void SpawnRandomEnemy(Points points) override;

  Routine Introduce(Ref<HeroBaseSpider> enemy);
  void OnFingerDown(Finger& finger);
};

class MapSpider_Tutorial_1 : public HintedMapSpider {};
class MapSpider_Tutorial_2 : public HintedMapSpider {};

/// An enemy at the first point and an ally at the second. No level leads here.
class MapSpider_Tutorial_3 : public MapSpider {
public:
  Ref<HeroBaseSpider> ally;

private:
  void SpawnRandomEnemy(Points points) override;
  void OnHealthChanged(IHealthComponent& health);
};
