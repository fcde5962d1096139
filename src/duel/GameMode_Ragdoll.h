#pragma once

#include "data/Enums.h"
#include "duel/GameMode.h"
#include "engine/core/Template.h"

namespace engine {
class Joystick;
}

namespace Tarvic::Framework {
class IActor;
}

class CameraManager_Ragdoll;
class HeroRagdollBase;

struct GameEvent {
  /// The stick's direction, in each physics step in which it is pushed.
  static HandlerChain<Vec2>& onMove() { return Use<GameEvent>().moveHandlers; }

  HandlerChain<Vec2> moveHandlers;
};

/// Runs one duel, from the scene's start to the way back to the menu.
class GameMode_Ragdoll : public GameMode {
public:
  Ref<::CameraManager_Ragdoll> CameraManager_Ragdoll;
  Ref<Joystick> moveStick;
  Ref<HeroRagdollBase> player;
  Ref<HeroRagdollBase> enemy;
  Template weaponBoxTemplate;
  std::vector<Template> mapTemplates;  ///< The arenas; at least one.
  ModeType modeType = ModeType::Ragdoll;

private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnStep() override;
  void OnDeactivate() override;

  void OnStartGame();
  void OnSelectWeapon(WeaponType choice);
  void BeginFight();
  void OnMove(Vec2 direction);

  void DropBoxAfter(float seconds);
  void OnSpawnNewWeapon();
  void SpawnRandomWeapon();

  void OnDie(IActor& actor);
  void EndFight(bool isWin);
  void ShowResult(bool isWin, Callback leave);

  bool gameOver = false;
  bool isStartGame = false;
};
