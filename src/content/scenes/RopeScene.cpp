/*
 * Assembles the rope fight's scene and registers it with its popup. The parts are wired by
 * reference, so the order of building matters: the wound alarm and the cameras need the hero, and
 * the game mode needs the hero and the cameras. One virtual camera, the hero's view, is shared by
 * the look-ahead, the shake and the maps.
 */
#include "content/scenes/RopeScene.h"

#include "content/kit/Kit.h"
#include "content/maps/Maps.h"
#include "content/previews/Rigs.h"
#include "content/rope/Bodies.h"
#include "content/rope/RopeScreen.h"
#include "data/keys/SceneKeys.h"
#include "engine/core/Scenes.h"
#include "framework/camera/CameraShake.h"
#include "framework/input/GameInput.h"
#include "spider/CameraManager_Spider.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/PlayerSpider.h"
#include "spider/figures/CameraHelpers.h"
#include "spider/screens/PopupGamePlaySpider.h"
#include "spider/screens/UIGamePlay_Spider.h"

namespace content {
namespace {

// Puts the hero's view and its helpers on one rig object. The opening shot's camera sits on a
// child, so it can have a priority of its own. The caller gets the view back through
// `cameraShake->virtualCamera`, so that field must be set before returning.
CameraManager_Spider& AddCameras(Builder scene, PlayerSpider& hero) {
  kit::WorldCamera(scene);
  const Builder rig = scene.Child("Camera Rig");
  auto& group = rig.Add<TargetGroup>();
  group.members = {{hero.transform(), 1, 0.5f}};
  auto& view = rig.Add<VirtualCamera>();
  view.framing = {.group = group, .margin = 0};
  view.lag = 0.2f;
  view.noise.reach = 0.04f;
  view.noise.roll = 0.1f;
  auto& lead = rig.Add<LookAhead>();
  lead.view = view;
  lead.rb = hero.rb;

  auto& opening = rig.Add<OpeningShot>();
  opening.hero = hero.transform();
  // Above the hero's camera, and below the close-ups, which are switched on later.
  opening.view = rig.Child("Opening Shot").Add<VirtualCamera>();
  opening.view->priority = 1;

  auto& manager = rig.Add<CameraManager_Spider>();
  manager.virtualCameraDefault = rig;
  manager.cameraShake = rig.Add<CameraShake>();
  manager.cameraShake->virtualCamera = view;
  return manager;
}

void BuildRopeScene(Builder scene) {
  const Builder canvas = kit::Interface(scene, kit::Over::World).With<UIGamePlay_Spider>();
  kit::FadeIn(canvas);
  const Builder progress = rope::AddProgressBar(canvas);
  rope::AddEdgeMarkers(canvas);
  PlacePreviews(scene.object());
  scene.Child("Input").Add<GameInput>();

  PlayerSpider& hero = rope::AddHero(scene.object());
  rope::AddWoundAlarm(canvas, hero);
  CameraManager_Spider& cameras = AddCameras(scene, hero);
  const Ref<VirtualCamera> view = cameras.cameraShake->virtualCamera;
  view->object().Get<OpeningShot>()->covers.push_back(progress.rect());

  auto& level = scene.Child("Game Mode").Add<GameMode_Spider>();
  level.cameraManager_Spider = cameras;
  level.player = hero;
  level.mapSpiderTut_1 = maps::TutorialMap(1, view);
  level.mapSpiderTut_2 = maps::TutorialMap(2, view);
  level.mapSpiders = maps::FullMaps(view);
}

}  // namespace

// Hands over the two build functions without calling either here.
void RegisterRopeScene() {
  kit::AddPopup(rope::BuildLevelScreen);
  Scenes::Add(SceneKeys::GamePlay_Spider, BuildRopeScene);
}

}  // namespace content
