/*
 * `OnCreate` sets the level up: gravity, the hero, the play popup with its two callbacks, then the
 * map. From then on, reports of deaths and collections move the counters, and enemy deaths and
 * collections also send the progress list to its listeners. The last enemy's death and the
 * player's death compete for `isGameOver`, and whichever sets it first decides the one ending that
 * plays. `PlayEnding` then leads through the banner to the result.
 */
#include "spider/GameMode_Spider.h"

#include "data/DataManager.h"
#include "duel/screens/PopupRagdollKO.h"
#include "engine/input/Keys.h"
#include "engine/physics/Physics.h"
#include "framework/events/GameEvents.h"
#include "framework/util/Helper.h"
#include "meta/screens/PopupWin.h"
#include "services/AudioManager.h"
#include "services/popups/PopupBlockOperation.h"
#include "spider/bodies/PlayerSpider.h"
#include "spider/maps/MapSpider.h"
#include "spider/screens/PopupGamePlaySpider.h"

void GameMode_Spider::AddCountEnemy(HeroBaseSpider& enemy) {
  lstProgress.emplace_back(enemy);
  ++countEnemy;
}

void GameMode_Spider::AddCountAlly(HeroBaseSpider& ally) {
  lstProgress.emplace_back(ally);
  ++countAlly;
}

void GameMode_Spider::OnEnemyDeath() {
  // The count is tested first, so that a death with enemies still left does not set `isGameOver`.
  if (--countEnemy <= 0 && !std::exchange(isGameOver, true)) {
    OnWin();
  }
  PublishProgress(false);
}

void GameMode_Spider::OnAllyCollect() {
  --countAlly;
  PublishProgress(false);
}

void GameMode_Spider::OnPlayerDeath() {
  if (!std::exchange(isGameOver, true)) {
    OnLose();
  }
}

void GameMode_Spider::OnStartGame() {
  // Starting again would refill everybody's health.
  if (!std::exchange(isStarted, true)) {
    onStartGame();
  }
}

void GameMode_Spider::OnUpgradeSuccess() {
  player->object().Get<PlayerSpider>()->UpgradeSuccess();
}

void GameMode_Spider::OnCreate() {
  instance = this;
  Use<Physics>().gravity = {0, -5, 0};
  // Comes before `SpawnRandomMap`, so that the hero's handler stands ahead of those of the map's
  // bodies in `onStartGame`.
  player->Init(*this);
  PopupGamePlaySpider::Show(DataManager::Instance().GameInfoPrefs().level_Spider,
                            WhileAlive([this] { OnUpgradeSuccess(); }),
                            WhileAlive([this] { OnStartGame(); }));
  SpawnRandomMap();
  AudioManager::Instance().PlayMusic_InGame();
}

void GameMode_Spider::OnFirstFrame() {
  Delay(1, [this] { PublishProgress(true); });
  // That lesson teaches the duel's steering, and has nothing to say here.
  PassFightLesson();
}

void GameMode_Spider::OnFrame() {
  if (Keys::WentDown("1")) {
    PopupWin::Show(ModeType::Spider, [] {});
  }
  if (Keys::WentDown("2")) {
    PopupWin::Dismiss();
  }
}

void GameMode_Spider::SpawnRandomMap() {
  Instantiate(ChooseMap()).Get<MapSpider>()->Init(*this, *player);
}

const Template& GameMode_Spider::ChooseMap() const {
  GameInfoPrefs& info = DataManager::Instance().GameInfoPrefs();
  // Levels below 2 get the first tutorial map and level 2 the second, and neither touches the
  // stored map id.
  if (info.level_Spider <= 2) {
    return info.level_Spider < 2 ? mapSpiderTut_1 : mapSpiderTut_2;
  }
  const int count = static_cast<int>(mapSpiders.size());
  // An id that the list does not have, say 7 with 5 maps, is replaced by a drawn one. A valid id
  // is kept, so later levels use the same map.
  if (info.mapID_Spider < 0 || info.mapID_Spider >= count) {
    info.SetMapID(Random::Range(0, count));
  }
  return mapSpiders.at(info.mapID_Spider);
}

void GameMode_Spider::PublishProgress(bool isInit) const {
  Server::Get<OnUpdateProgressSpider>().Dispatch(lstProgress, isInit);
}

void GameMode_Spider::OnWin() {
  // The result is planned at once, when the level is decided, but its callback runs only after
  // both waits of `PlayEnding`.
  StartRoutine(PlayEnding(PlanWin(modeType)));
}

void GameMode_Spider::OnLose() {
  StartRoutine(PlayEnding(PlanLoss(ModeType::Spider)));
}

Routine GameMode_Spider::PlayEnding(Callback showResult) {
  PopupBlockOperation::Show();
  co_await Helper::Wait(2);
  PopupBlockOperation::Dismiss();
  PopupRagdollKO::Show();
  co_await Helper::Wait(2);
  PopupRagdollKO::Dismiss();
  showResult();
}
