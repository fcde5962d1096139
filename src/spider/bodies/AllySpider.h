#pragma once

#include <vector>

#include "data/records/MaterialPrefs.h"
#include "data/tables/DB_Player.h"
#include "engine/core/Template.h"
#include "spider/bodies/HeroBaseSpider.h"

namespace engine {
class LineRenderer;
}

class HeroFragmentLoader;

/// A captive. The hero's touch frees it; its death loses the level. Either way it then reads as dead.
class AllySpider : public HeroBaseSpider {
public:
  void Init(::GameMode_Spider& controller) override;
  void OnStartGame() override;
  /// Frees it, and lifts it out of the level on a line.
  void CollectAlly() override;

  Ref<HeroFragmentLoader> heroFragmentLoader;
  Ref<Behaviour> anim;
  Ref<Behaviour> animator;
  Template hitCollect;
  Ref<LineRenderer> lineRenderer;
  std::vector<Ref<SceneObject>> spines;  ///< Its bonds.
  MaterialPtr materialPrefs;

private:
  void OnCreate() override;
  void OnBrainAddStateComplete() override;
  void OnDeath() override;

  ::DB_Player_Model DB_Player_Model;
};
