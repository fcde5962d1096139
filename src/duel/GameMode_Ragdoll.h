#pragma once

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

  // What the duel's screen asks for.
  void BuffShield_Armor();
  void BuffShield_Power();
  void OnUpgradeSuccess();
  void OnClickSkill();
  void OnStartGame();

  void OnSelectWeapon(WeaponType choice);
  void BeginFight();
  void OnMove(Vec2 direction);

  void DropBoxAfter(float seconds);
  void OnSpawnNewWeapon();
  void SpawnRandomWeapon();

  void OnDie(IActor& actor);
  /// The close-ups without input, the knock-out banner, then the result.
  void PlayEnding(HeroRagdollBase& loser, HeroRagdollBase& winner, Callback showResult);

  bool gameOver = false;
  bool isStartGame = false;
};
