#pragma once

#include <optional>

#include "actors/IActor.h"
#include "actors/states/BehaviourTree.h"

class HeroRagdollBase;

/// The bot: it goes straight at its opponent, and rests for a moment after each hit. It sits on a fighter's
/// object, and leaves the player's fighter alone.
class AIRagdoll : public Behaviour, public IAwake, public IStart, public IUpdate, public IListener {
public:
  enum class AIState { Idle = 0, Attack = 1, Move = 2 };

  float distance = 10;      ///< From this far on it chases.
  float distanceReset = 4;  ///< This near, a chase turns into an attack.
  float maxTime = 0.5f;     ///< Game seconds of sleep after a hit.

  /// Throws for an actor that is no fighter.
  void AwakeComponent(IActor& actor) override;
  void StartComponent(IActor&) override {}
  void UpdateComponent() override;
  void OnAddListener(IActor& actor) override;
  void OnRemoveListener(IActor& actor) override;

  void OnIdle() {}
  void DelayCallback(float time, Callback callback) { Delay(time, std::move(callback)); }

private:
  // The tree's leaves.
  BT_Status EnemyTooFar();
  BT_Status Chase();
  BT_Status NotBeHit();
  BT_Status Attack();

  void Execute();
  Vec3 ToOpponent() const;
  bool IsHit() const;
  void OnBrainAddStateComplete();
  void OnAttackTarget();

  Ref<HeroRagdollBase> heroRagdollBase;
  std::optional<BT_Selector> root;
  StatePtr hitState;
  AIState aIState = AIState::Idle;
  bool isActive = false;           ///< Awake.
  bool evalueateOneTimes = false;  ///< The tree has been asked since it woke.
  float currentTime = 0;           ///< Game seconds until it wakes.
};
