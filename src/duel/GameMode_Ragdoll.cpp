/*
 * Drives a duel from the choice of arena to the result. The first frame shows the screen,
 * initialises both fighters and then makes each the other's target. A start request leads to the
 * weapon choice, or in the first fight straight to BeginFight, which releases the fighters and
 * sets the timer for the first weapon box. The stick's direction goes out as an event and comes
 * back through OnMove. The first death sets gameOver, which ends steering and new box timers, and
 * starts the close-ups, the banner and the result.
 */
#include "duel/GameMode_Ragdoll.h"

#include "data/DataManager.h"
#include "data/keys/PoolKeys.h"
#include "duel/CameraManager_Ragdoll.h"
#include "duel/HeroRagdollBase.h"
#include "duel/screens/PopupFighting.h"
#include "duel/screens/PopupGamePlayRagdoll.h"
#include "duel/screens/PopupRagdollKO.h"
#include "duel/screens/PopupSelectWeapon.h"
#include "duel/weapons/WeaponBox.h"
#include "engine/core/Pools.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Joystick.h"
#include "framework/events/GameEvents.h"
#include "framework/util/Helper.h"
#include "services/AudioManager.h"
#include "services/popups/PopupBlockOperation.h"

namespace {

constexpr Vec3 kGravity{0, -1, 0};
constexpr Vec3 kBoxStart{0, 7.5f, 0};

// Game seconds.
constexpr float kFirstBoxAfter = 5;
constexpr float kNextBoxAfter = 10;
constexpr float kBannerSeconds = 2;

bool IsFirstFight() {
  return DataManager::Instance().GameInfoPrefs().LevelSum() <= 1;
}

}  // namespace

void GameMode_Ragdoll::OnCreate() {
  Use<Physics>().gravity = kGravity;
  AudioManager::Instance().PlayMusic_InGame();
  Instantiate(mapTemplates.at(Random::Range(0, static_cast<int>(mapTemplates.size()))));
}

void GameMode_Ragdoll::OnActivate() {
  for (const Ref<HeroRagdollBase>& fighter : {player, enemy}) {
    fighter->ActorAction().OnDie.Add(this, &GameMode_Ragdoll::OnDie);
  }
  GameEvent::onMove().Add(this, &GameMode_Ragdoll::OnMove);
  Server::Get<::OnSpawnNewWeapon>().AddListener(this, &GameMode_Ragdoll::OnSpawnNewWeapon);
}

void GameMode_Ragdoll::OnDeactivate() {
  for (const Ref<HeroRagdollBase>& fighter : {player, enemy}) {
    // By now a fighter may already be gone, which cannot be so on activation.
    if (fighter) {
      fighter->ActorAction().OnDie.Remove(this, &GameMode_Ragdoll::OnDie);
    }
  }
  GameEvent::onMove().Remove(this, &GameMode_Ragdoll::OnMove);
  Server::Get<::OnSpawnNewWeapon>().RemoveListener(this, &GameMode_Ragdoll::OnSpawnNewWeapon);
}

void GameMode_Ragdoll::OnFirstFrame() {
  // The screen keeps these callbacks, so each is bound to this object's lifetime.
  const auto bind = [this](auto handler) { return WhileAlive([this, handler] { (this->*handler)(); }); };
  PopupGamePlayRagdoll::Show(
      DataManager::Instance().GameInfoPrefs().Level(modeType), bind(&GameMode_Ragdoll::BuffShield_Armor),
      bind(&GameMode_Ragdoll::BuffShield_Power), bind(&GameMode_Ragdoll::OnStartGame),
      bind(&GameMode_Ragdoll::OnUpgradeSuccess), bind(&GameMode_Ragdoll::OnClickSkill));
  player->Init(HeroRagdollType::Player);
  enemy->Init(HeroRagdollType::Enemy);
  player->ActorAction().OnSetTarget(enemy);
  enemy->ActorAction().OnSetTarget(player);

  if (IsFirstFight()) {
    // The hand mounts begin to listen in their own first frame.
    DelayEndOfFrame([this] {
      player->GenerateWeapon(WeaponType::weapon_2_sword);
      enemy->GenerateWeapon(WeaponType::weapon_1_gloves);
    });
  }
}

void GameMode_Ragdoll::BuffShield_Armor() {
  player->BuffShield_Armor();
}

void GameMode_Ragdoll::BuffShield_Power() {
  player->BuffShield_Power();
}

void GameMode_Ragdoll::OnUpgradeSuccess() {
  player->UpgradeSuccess();
}

void GameMode_Ragdoll::OnClickSkill() {
  player->OnClickSkill();
}

void GameMode_Ragdoll::OnStartGame() {
  // The flag is set as it is read, so a repeated request cannot open a second weapon choice or
  // begin the fight twice.
  if (std::exchange(isStartGame, true)) {
    return;
  }
  if (IsFirstFight()) {
    BeginFight();
  } else {
    PopupSelectWeapon::Show(WhileAlive([this](WeaponType choice) { OnSelectWeapon(choice); }));
  }
}

void GameMode_Ragdoll::OnSelectWeapon(WeaponType choice) {
  PopupFighting::Show(WhileAlive([this] { BeginFight(); }));

  std::vector forBot{WeaponType::weapon_1_gloves, WeaponType::weapon_2_sword, WeaponType::weapon_3_shield};
  // The bot draws from what the player left: if the player takes the sword, it gets the gloves or
  // the shield. A choice that is not in the list erases nothing, and the bot then draws from all
  // three.
  std::erase(forBot, choice);
  Helper::Shuffle(forBot);
  player->GenerateWeapon(choice);
  enemy->GenerateWeapon(forBot.front());
}

void GameMode_Ragdoll::BeginFight() {
  player->Fight();
  enemy->Fight();
  CameraManager_Ragdoll->OnFighting();
  DropBoxAfter(kFirstBoxAfter);
}

void GameMode_Ragdoll::OnStep() {
  // A stick at rest raises no event. The limit applies to the squared length, so it stands for a
  // length of 0.00001.
  if (const Vec2 direction = moveStick->Direction(); SquaredLength(direction) >= 1e-10f) {
    GameEvent::onMove()(direction);
  }
}

void GameMode_Ragdoll::OnMove(Vec2 direction) {
  if (!gameOver) {
    player->OnMove(direction);
  }
}

void GameMode_Ragdoll::OnSpawnNewWeapon() {
  if (!gameOver) {
    // Boxes do not come on a fixed beat: BeginFight sets the timer for the first, and each
    // OnSpawnNewWeapon event sets one for the next, 10 game seconds on.
    DropBoxAfter(kNextBoxAfter);
  }
}

void GameMode_Ragdoll::DropBoxAfter(float seconds) {
  Delay(seconds, [this] { SpawnRandomWeapon(); });
}

void GameMode_Ragdoll::SpawnRandomWeapon() {
  // The box comes from a pool and may have been used before, so Init runs at every spawn.
  Pools::Spawn(PoolKeys::WeaponBox, weaponBoxTemplate, kBoxStart).Get<WeaponBox>()->Init();
}

void GameMode_Ragdoll::OnDie(IActor& actor) {
  // The actor is the one that died, so the bot's death is the player's win.
  const bool isWin = !dynamic_cast<HeroRagdollBase&>(actor).IsPlayer();
  // A second death, such as the winner's during the ending, must not start another ending over the
  // first.
  if (std::exchange(gameOver, true)) {
    return;
  }
  if (isWin) {
    player->OnWin();
    PlayEnding(*enemy, *player, PlanWin(modeType));
  } else {
    PlayEnding(*player, *enemy, PlanLoss(ModeType::Ragdoll));
  }
}

void GameMode_Ragdoll::PlayEnding(HeroRagdollBase& loser, HeroRagdollBase& winner, Callback showResult) {
  PopupBlockOperation::Show();
  PopupGamePlayRagdoll::FadeOutControls();
  const auto showBanner = [this, showResult = std::move(showResult)] {
    PopupBlockOperation::Dismiss();
    PopupRagdollKO::Show();
    // The close-ups have set the time scale back to 1 before this runs, so the banner's two game
    // seconds are not stretched by slow motion.
    Delay(kBannerSeconds, showResult);
  };
  CameraManager_Ragdoll->OnGameOver(loser, winner, WhileAlive(showBanner));
}
