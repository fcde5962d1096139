/*
 * Moves an actor by a step per call, by a tween that runs on its own, or through a character
 * controller. Steps and tweens set `isMoving`, which stays set until `StopMove`; that call also
 * kills the held tween. Gravity runs apart from these, in `OnFrame`.
 */
#include "actors/movement/MovementComponent.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "framework/util/Vector3Extension.h"

namespace Tarvic::Framework {

namespace {

/// Squared units.
constexpr double kTooSmallToMove = 0.0001;

}  // namespace

void MovementComponent::MoveTo(Vec3 position) {
  // The tolerance is squared, so a position within 0.01 units counts as reached.
  if (isLocked || Vector3Extension::Compare(transform().Position(), position, kTooSmallToMove)) {
    return;
  }
  isMoving = true;
  _lastPostion = transform().Position();
  // At speed 10 and a frame of 0.02 s, one call covers at most 0.2 units.
  const Vec3 next = MoveTowards(_lastPostion, position, speed * Time::Delta());
  currentDirection = Normalized(next - _lastPostion);
  transform().SetPosition(next);
}

void MovementComponent::MoveDirection(Vec3 direction) {
  if (isLocked || Vector3Extension::Compare(direction, Vec3(0), kTooSmallToMove)) {
    return;
  }
  isMoving = true;
  currentDirection = Normalized(direction);
  _lastPostion = transform().Position();
  // The direction is in the body's own frame and keeps its length, which scales the step: a length
  // of 0.5 at speed 10 for 0.02 s moves 0.1 units.
  transform().SetPosition(_lastPostion + transform().Rotation() * direction * speed * Time::Delta());
}

Tween MovementComponent::MoveTweening(Vec3 position, float duration, Callback onComplete, bool,
                                      Ease easeType) {
  return Hold(TweenMove(actor->Trans(), position, duration), std::move(onComplete), easeType);
}

Tween MovementComponent::MoveTweeningX(float position, float duration, Callback onComplete, bool,
                                       Ease easeType) {
  return Hold(TweenMoveX(actor->Trans(), position, duration), std::move(onComplete), easeType);
}

Tween MovementComponent::MoveTweeningBaseSpeed(Vec3 position, float duration, Callback onComplete,
                                               bool checkingObstacle, Ease easeType) {
  // `BySpeed` turns the duration into a rate: 5 means 5 units to the second, so 20 units take 4
  // seconds.
  return MoveTweening(position, duration, std::move(onComplete), checkingObstacle, easeType).BySpeed();
}

Tween MovementComponent::MoveTweeningBaseSpeed_X(float xPosition, float speed, Callback onComplete,
                                                 bool checkingObstacle, Ease easeType) {
  return MoveTweeningX(xPosition, speed, std::move(onComplete), checkingObstacle, easeType).BySpeed();
}

Tween MovementComponent::Hold(Tween started, Callback onComplete, Ease easeType) {
  isMoving = true;
  tween = started.SetEase(easeType).OnComplete(std::move(onComplete));
  return started;
}

void MovementComponent::StopMove() {
  isMoving = false;
  if (tween) {
    // Killed before the handle is dropped, as `StopMove` could not reach the tween afterwards.
    tween->Kill();
    tween.reset();
  }
}

void MovementComponent::MovePhysics(Vec3 direction) {
  characterController->Move(direction * speed * Time::Delta());
}

void MovementComponent::OnFrame() {
  if (!isPhysic || !useGravity) {
    return;
  }
  // Time enters twice: over 0.02 s, a gravity of -30 changes the velocity by -0.6, which from rest
  // moves the body by -0.012.
  velocity.y += gravity * Time::Delta();
  characterController->Move(velocity * Time::Delta());
  // Only a falling body is tested, so upward motion is not cancelled near the ground. Without the
  // reset, the fall speed would keep growing while the body stands.
  if (velocity.y < 0 &&
      Use<Physics>().CheckSphere(groundCheckPoint->Position(), radius, layerMask, Triggers::Ignore)) {
    velocity.y = 0;
  }
}

}  // namespace Tarvic::Framework
