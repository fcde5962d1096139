#pragma once

#include <vector>

#include "framework/ui/BaseItem.h"

class HeroBaseSpider;

/// The mark of one enemy or ally in the progress bar.
class ItemEnemySpider : public BaseItem {
public:
  void Init(int id, bool isEnemy, bool complete);

  Ref<HeroBaseSpider> heroBaseSpider;
  Ref<SceneObject> bgEnemy;
  Ref<SceneObject> bgAlly;
  Ref<SceneObject> tick;

private:
  void UpdateUI();

  int id = 0;
  bool isEnemy = false;
  bool complete = false;
};

/// Lists a level's enemies and then its allies, and ticks each kind off from the left.
class ProgressSpider : public Behaviour {
public:
  Ref<SceneObject> bg;  ///< Hidden until the level has announced its bodies.
  Template enemySpiderTemplate;
  Ref<Transform> content;
  std::vector<Ref<ItemEnemySpider>> lstEnemySpider;

private:
  using Bodies = std::vector<Ref<HeroBaseSpider>>;

  void OnCreate() override { bg->SetActive(false); }
  void OnActivate() override;
  void OnDeactivate() override;

  void OnUpdateProgress(const Bodies& bodies, bool isInit);
  static Bodies SortItem(Bodies bodies);
  void CheckSpawnNewItem();
  void UpdateUI();

  Bodies lstProgress;
};
