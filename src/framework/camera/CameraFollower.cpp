/*
 * Passes announced positions to followers through one shared handler chain, which each joins on
 * activation and leaves on deactivation.
 */
#include "framework/camera/CameraFollower.h"

namespace Tarvic::Framework {
namespace {

struct FollowHook : HandlerChain<Vec3> {};

}  // namespace

HandlerChain<Vec3>& CameraHelper::OnFollow() {
  return Use<FollowHook>();
}

void CameraFollower::OnFollow(Vec3 position) {
  transform().SetPosition(position);
}

void CameraFollower::OnActivate() {
  // A pointer to a virtual method still calls the override, so derived followers need no
  // registration of their own.
  CameraHelper::OnFollow().Add(this, &CameraFollower::OnFollow);
}

void CameraFollower::OnDeactivate() {
  CameraHelper::OnFollow().Remove(this, &CameraFollower::OnFollow);
}

void CameraFollower_X::OnFollow(Vec3 position) {
  // Otherwise two glides would pull at x together.
  tween.Kill();
  tween = TweenMoveX(transform(), position.x - offetX, duration);
}

void CameraFollower_Z::OnFollow(Vec3 position) {
  transform().SetPosition({Vec2(transform().Position()), position.z});
}

}  // namespace Tarvic::Framework
