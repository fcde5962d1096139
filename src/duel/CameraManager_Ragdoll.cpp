/*
 * Frames the duel: it lowers the bot's pull on the follower as the fighters part, and plays the
 * two close-ups at the knock-out. The close-ups run as a routine across several frames, which
 * takes its own references to both fighters and the callback. The follow camera stays off once
 * they have begun.
 */
#include "duel/CameraManager_Ragdoll.h"

#include "duel/HeroRagdollBase.h"
#include "engine/camera/Follower2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/RigidBody.h"
#include "services/GameManager.h"

namespace {

constexpr size_t kBot = 1;

float InfluenceAt(float distance) {
  // Taken for each axis by itself: fighters 6 apart across and 2 apart in height give 0.15
  // horizontally and 0.5 vertically.
  return distance >= 5 ? 0.15f : distance >= 3 ? 0.25f : 0.5f;
}

}  // namespace

void CameraManager_Ragdoll::OnFighting() {
  targetGroup->members.at(kBot).weight = 0.2f;
}

void CameraManager_Ragdoll::OnGameOver(HeroRagdollBase& player_Lose, HeroRagdollBase& player_Win,
                                       Callback OnComplete) {
  StartRoutine(ShowCloseUps(player_Lose, player_Win, std::move(OnComplete)));
}

Routine CameraManager_Ragdoll::ShowCloseUps(Ref<HeroRagdollBase> loser, Ref<HeroRagdollBase> winner,
                                            Callback onComplete) {
  GameManager::Instance().ChangeTimeScale(0.1f);
  followCamera->SetEnabled(false);
  loser->Stop();
  winner->Stop();
  loser->virtualCamera->SetEnabled(true);
  winner->virtualCamera->SetEnabled(false);
  loser->OnSpawnEffectDead();
  // Real seconds, since at a time scale of 0.1 a wait of 1.5 game seconds would last 15.
  co_await WaitFor::RealSeconds(1.5f);

  GameManager::Instance().ChangeTimeScale(1);
  loser->virtualCamera->SetEnabled(false);
  winner->virtualCamera->SetEnabled(true);
  co_await WaitFor::RealSeconds(3);

  CallIfSet(onComplete);
}

void CameraManager_Ragdoll::UpdateInfluenceTarget(const RigidBody& player_1, const RigidBody& player_2) {
  const Vec3 apart = glm::abs(player_1.Position() - player_2.Position());
  Follower2D::Target& bot = followCamera->targets.at(kBot);
  bot.horizontalInfluence = InfluenceAt(apart.x);
  bot.verticalInfluence = InfluenceAt(apart.y);
}
