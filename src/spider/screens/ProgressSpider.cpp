/*
 * Keeps a row of marks in step with the bodies of a level. Each progress event replaces the sorted
 * list and redraws the row from it; the initial one also shows the bar and creates the marks,
 * which must happen before `UpdateUI` fills them. A mark belongs to a position and not to a body,
 * so it is set up again at each update.
 */
#include "spider/screens/ProgressSpider.h"

#include "framework/events/GameEvents.h"
#include "spider/bodies/HeroBaseSpider.h"

void ItemEnemySpider::Init(int index, bool showsEnemy, bool isComplete) {
  id = index;
  isEnemy = showsEnemy;
  complete = isComplete;
  UpdateUI();
}

void ItemEnemySpider::UpdateUI() {
  bgEnemy->SetActive(isEnemy);
  bgAlly->SetActive(!isEnemy);
  tick->SetActive(complete);
}

void ProgressSpider::OnActivate() {
  Server::Get<OnUpdateProgressSpider>().AddListener(this, &ProgressSpider::OnUpdateProgress);
}

void ProgressSpider::OnDeactivate() {
  Server::Get<OnUpdateProgressSpider>().RemoveListener(this, &ProgressSpider::OnUpdateProgress);
}

void ProgressSpider::OnUpdateProgress(const Bodies& bodies, bool isInit) {
  lstProgress = SortItem(bodies);
  if (isInit) {
    bg->SetActive(true);
    CheckSpawnNewItem();
  }
  UpdateUI();
}

ProgressSpider::Bodies ProgressSpider::SortItem(Bodies bodies) {
  // Empty references have to go first, because the sort key reads through them.
  std::erase_if(bodies, [](const Ref<HeroBaseSpider>& body) { return !body; });
  // In descending order the dead come before the living of their type, and a stable sort keeps
  // equals in place: enemies A living, B dead and C living become B, A, C.
  std::ranges::stable_sort(bodies, std::greater(), [](const Ref<HeroBaseSpider>& body) {
    return std::pair(body->heroSpiderType, body->IsDie());
  });
  return bodies;
}

void ProgressSpider::CheckSpawnNewItem() {
  GrowCells(lstEnemySpider, lstProgress.size(), enemySpiderTemplate, content);
}

void ProgressSpider::UpdateUI() {
  ShowCells(lstEnemySpider, lstProgress.size(), [this](ItemEnemySpider& row, int index) {
    const HeroBaseSpider& body = *lstProgress[index];
    row.Init(index, body.heroSpiderType == HeroSpiderType::Enemy, body.IsDie());
  });
}
