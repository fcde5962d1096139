#pragma once

#include "duel/FightCameraManager.h"

namespace engine {
class Follower2D;
class RigidBody;
class TargetGroup;
}  // namespace engine

class HeroRagdollBase;

/// Directs the duel's cameras. The player comes first, and the bot second, in the follower and in the group.
class CameraManager_Ragdoll : public FightCameraManager {
public:
  Ref<Follower2D> followCamera;
  Ref<TargetGroup> targetGroup;

  /// From now on the bot weighs less than the player in the group.
  void OnFighting();
  /// The loser in slow motion, then the winner: 4.5 real seconds.
  void OnGameOver(HeroRagdollBase& player_Lose, HeroRagdollBase& player_Win, Callback OnComplete);
  /// The further apart the two are, the less the follower heeds the bot.
  void UpdateInfluenceTarget(const RigidBody& player_1, const RigidBody& player_2);

private:
  Routine ShowCloseUps(Ref<HeroRagdollBase> loser, Ref<HeroRagdollBase> winner, Callback onComplete);
};
