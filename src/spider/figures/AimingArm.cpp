/*
 * Tilts the gun arm in the late frame, on top of the pose that the clip has given it, then moves
 * the fire point to the muzzle.
 */
#include "spider/figures/AimingArm.h"

#include "actors/Actor.h"
#include "actors/states/State.h"

void AimingArm::OnLateFrame() {
  if (shooter->IsDie()) {
    return;
  }
  float wanted = 0;
  const Ref<Actor> target = shooter->FinderComponent().Target();
  const bool isAiming = target && shooter->StateComponent().IsCurrentState<AttackState>();
  warning->SetActive(isAiming);
  if (isAiming) {
    const Vec3 aim = target->Trans().Position() - arm->Position();
    // The distance sideways counts without its sign, so a target 3 across and 3 up gives 45 on
    // either side.
    wanted = std::clamp(AngleOf({std::abs(aim.x), aim.y}), -60.f, 60.f);
  }
  elevation = Lerp(elevation, wanted, Clamp01(14 * Time::Delta()));
  arm->SetLocalRotation(AngleAxis(-elevation, kForward) * arm->LocalRotation());
  firePoint->SetPosition({Vec2(muzzle->Position()), 0});
}
