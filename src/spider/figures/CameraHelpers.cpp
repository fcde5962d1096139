#include "spider/figures/CameraHelpers.h"

#include "engine/camera/Damping.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/RigidBody.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/HeroBaseSpider.h"

void LookAhead::OnLateFrame() {
  view->followOffset = Lerp(view->followOffset, ClampLength(rb->Velocity() * seconds, reach), CatchUp(lag));
}

void KnockOutShot::OnActivate() {
  group->members.resize(1);
  const Ref<GameMode_Spider> level = GameMode_Spider::Instance();
  if (level && enemy->HealthComponent().CurrentHealth() <= 0) {
    group->members.push_back({level->player->transform(), 1, group->members.front().radius});
  }
}
