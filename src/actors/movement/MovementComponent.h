/*
 * Declares a movement part driven by steps, tweens or physics, with the settings that each needs.
 * `speed` scales the steps and `MovePhysics`, while a tween is given its own duration or rate. The
 * lock holds back `MoveTo` and `MoveDirection`.
 */
#pragma once

#include <optional>

#include "actors/BaseComponent.h"

namespace engine {
class CharacterController;
}

namespace Tarvic::Framework {

/// Moves a body by steps, by tweens, or through a character controller with a simple gravity.
class MovementComponent : public BaseComponent, public IMovementComponent {
public:
  void SetSpeed(float value) override { speed = value; }
  float Speed() const override { return speed; }
  bool IsLocked() const override { return isLocked; }
  // Set by steps and tweens, but not by `MovePhysics` or gravity.
  bool IsMoving() const override { return isMoving; }
  Vec3 CurrentDirection() const override { return currentDirection; }
  void MoveTo(Vec3 position) override;
  void MoveDirection(Vec3 direction) override;
  Tween MoveTweening(Vec3 position, float duration, Callback onComplete, bool checkingObstacle,
                     Ease easeType) override;
  Tween MoveTweeningX(float position, float duration, Callback onComplete, bool checkingObstacle,
                      Ease easeType) override;
  // `duration` is used as a speed here, in units to the second.
  Tween MoveTweeningBaseSpeed(Vec3 position, float duration, Callback onComplete, bool checkingObstacle,
                              Ease easeType) override;
  Tween MoveTweeningBaseSpeed_X(float xPosition, float speed, Callback onComplete, bool checkingObstacle,
                                Ease easeType) override;
  void StopMove() override;
  void Lock(bool value) override { isLocked = value; }
  // Unlike `IsMoving`, this knows of tweens alone; a held one counts until `StopMove`.
  bool Moving() const override { return tween.has_value(); }
  void MovePhysics(Vec3 direction) override;

  float speed = 10;
  bool isPhysic = false;
  // Must be set before `MovePhysics` is called or gravity is turned on.
  Ref<CharacterController> characterController;
  bool useGravity = false;  ///< Counts only with `isPhysic`.
  LayerMask layerMask = 0;  ///< What is ground.
  // Centre of the ground check, required once gravity is on.
  Ref<Transform> groundCheckPoint;
  float radius = 0.3f;  ///< Of the ground check.
  float gravity = -30;

private:
  void OnFrame() override;
  // The shared last step of the tween methods, which keeps the tween for `StopMove`.
  Tween Hold(Tween started, Callback onComplete, Ease easeType);

  bool isLocked = false;
  bool isMoving = false;
  Vec3 currentDirection;
  std::optional<Tween> tween;
  // Carried from frame to frame; gravity changes only its `y`.
  Vec3 velocity;
  // Where the body stood before its latest step.
  Vec3 _lastPostion;
};

}  // namespace Tarvic::Framework
