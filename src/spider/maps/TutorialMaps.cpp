/*
 * Scripts the tutorial maps, which override `SpawnRandomEnemy` to use the first points in their
 * given order instead of shuffling them. The spawned body comes back through the callback of
 * `Spawn`, where the map starts its introduction or begins to listen to the body's health.
 */
#include "spider/maps/TutorialMaps.h"

#include "engine/core/Trace.h"
#include "framework/input/GameInput.h"
#include "framework/util/Helper.h"
#include "services/popups/PopupBlockOperation.h"
#include "spider/CameraManager_Spider.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/HeroBaseSpider.h"

void HintedMapSpider::OnActivate() {
  GameInput::Instance()->onFingerDown.Add(this, &HintedMapSpider::OnFingerDown);
}

void HintedMapSpider::OnDeactivate() {
  if (const Ref<GameInput> input = GameInput::Instance()) {
    input->onFingerDown.Remove(this, &HintedMapSpider::OnFingerDown);
  }
}

void HintedMapSpider::SpawnRandomEnemy(Points points) {
  // `at` throws if the map has no point, where a plain index would read past the end.
  Spawn(enemyTemplate, *points.at(0), [this](HeroBaseSpider& enemy) { StartRoutine(Introduce(enemy)); });
}

Routine HintedMapSpider::Introduce(Ref<HeroBaseSpider> enemy) {
  // The block covers the wait and the camera's move, and ends when the `Dismiss` handed to the
  // camera is called.
  PopupBlockOperation::Show();
  co_await Helper::Wait(2);
  GameMode_Spider->cameraManager_Spider->FollowTutorial(*enemy, PopupBlockOperation::Dismiss);
}

void HintedMapSpider::OnFingerDown(Finger& /*finger*/) {
  tutorialDes->SetActive(false);
  arrow->SetActive(false);
}

void MapSpider_Tutorial_3::SpawnRandomEnemy(Points points) {
  Spawn(enemyTemplate, *points.at(0));
  Spawn(allyTemplate, *points.at(1), [this](HeroBaseSpider& captive) {
    ally = captive;
    ally->ActorAction().OnHealthChanged.Add(this, &MapSpider_Tutorial_3::OnHealthChanged);
  });
}

void MapSpider_Tutorial_3::OnHealthChanged(IHealthComponent& health) {
  if (health.Percent() <= 0.8f) {
    // The first report of 80 percent or less ends the listening, so later hits do not trace again.
    ally->ActorAction().OnHealthChanged.Remove(this, &MapSpider_Tutorial_3::OnHealthChanged);
    Trace("Play");
  }
}
