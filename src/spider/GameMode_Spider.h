#pragma once

#include <vector>

#include "duel/GameMode.h"
#include "engine/core/Template.h"

class CameraManager_Spider;
class HeroBaseSpider;

/// Runs one level of the rope mode: builds its map, starts the fight, and ends it as won when the last
/// counted enemy dies, or as lost when the hero or an ally does.
class GameMode_Spider : public GameMode {
public:
  /// The controller of the running level, if there is one.
  static Ref<GameMode_Spider> Instance() { return instance; }

  void AddCountEnemy(HeroBaseSpider& enemy);
  void AddCountAlly(HeroBaseSpider& ally);
  /// Once for each counted enemy.
  void OnEnemyDeath();
  void OnAllyCollect();
  /// Loses the level, unless it is over already.
  void OnPlayerDeath();
  /// Only the first call starts the fight.
  void OnStartGame();
  void OnUpgradeSuccess();
  /// From the tap that starts the fight until it is won or lost.
  bool IsFighting() const { return isStarted && !isGameOver; }
  bool HasStarted() const { return isStarted; }

  Ref<CameraManager_Spider> cameraManager_Spider;
  ModeType modeType = ModeType::Spider;
  // Each map is a template with a `MapSpider` on its root.
  std::vector<Template> mapSpiders;  ///< From level 3 on. A player keeps the one first drawn.
  Template mapSpiderTut_1;
  Template mapSpiderTut_2;
  std::vector<Ref<SceneObject>> mapDecors;
  Ref<HeroBaseSpider> player;
  /// Every bound body's `OnStartGame`, the hero's first.
  HandlerChain<> onStartGame;

private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void SpawnRandomMap();
  const Template& ChooseMap() const;
  void PublishProgress(bool isInit) const;
  void OnWin();
  void OnLose();
  /// Two seconds without input, two of the knock-out banner, then the result.
  Routine PlayEnding(Callback showResult);

  static inline Ref<GameMode_Spider> instance;

  bool isStarted = false;
  bool isGameOver = false;
  int countEnemy = 0;
  int countAlly = 0;
  std::vector<Ref<HeroBaseSpider>> lstProgress;  ///< In the order of spawning.
};
