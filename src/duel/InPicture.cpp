/*
 * Adds its own transform to the camera's target group and takes it out again when the linger time
 * runs out or on deactivation, whichever comes first.
 */
#include "duel/InPicture.h"

#include "duel/CameraManager_Ragdoll.h"
#include "engine/camera/TargetGroup.h"

void InPicture::OnActivate() {
  settledFor = 0;
  const auto managers = SceneObject::FindAll<CameraManager_Ragdoll>();
  if (!managers.empty() && managers.front()->targetGroup) {
    group = managers.front()->targetGroup;
    group->members.push_back({.target = transform(), .weight = weight, .radius = radius});
  }
}

void InPicture::OnFrame() {
  if (group && settled && settled->IsActive()) {
    // Time adds up only while `settled` is active; hiding it pauses the count without resetting
    // it.
    settledFor += Time::Delta();
    if (settledFor > linger) {
      Leave();
    }
  }
}

void InPicture::OnDeactivate() {
  Leave();
}

void InPicture::Leave() {
  // The cleared group makes a second call, from `OnDeactivate` after the timer, do nothing.
  if (group) {
    const Transform* own = &transform();
    std::erase_if(group->members,
                  [own](const TargetGroup::Member& member) { return member.target.Get() == own; });
  }
  group = nullptr;
}
