/*
 * Sets up a playable level with walls, hero, camera and interface, and gives the tests short ways
 * to spawn bodies, touch the screen and read results. The constructor goes in a fixed order:
 * content and managers first, then the owned hero that becomes the current player, then the scene
 * that uses them, and last the walls. Touches are given in world points and pass through the main
 * camera, so they take the same way into the game as a real finger.
 */
#include "spider/bodies/RopeRoom.h"

#include "actors/states/StateComponent.h"
#include "content/Content.h"
#include "content/kit/Kit.h"
#include "content/rope/Layers.h"
#include "content/scenes/Managers.h"
#include "data/DataManager.h"
#include "data/keys/TagKeys.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraShake.h"
#include "framework/input/GameInput.h"
#include "services/GameManager.h"
#include "spider/CameraManager_Spider.h"
#include "spider/GameMode_Spider.h"
#include "spider/maps/MapSpider.h"

namespace {

void BuildEmptyMap(Builder root) {
  root.Add<MapSpider>().playerPoint = root.Child("Start").Position({0, content::rope::kFigureRadius, 0});
}

}  // namespace

RopeRoom::RopeRoom() {
  content::RegisterAll();
  Instantiate({"Managers", [](SceneObject& root) { content::PlaceManagers(root); }});
  GameMaterialsPrefs& owned = DataManager::Instance().GameMaterials();
  owned.AddFirstHero();
  GameManager::Instance().currentPlayer = owned.lstMaterialPrefs.back()->id;

  Instantiate({"Room", [this](SceneObject& scene) { Build(scene); }});
  // For side = -1 the first wall is centred at y = -1 and 2 thick, so its top is the floor at y =
  // 0; for side = 1 its underside is the ceiling at y = 12. The upright ones have their inner
  // faces at x = -12 and 12, and overlap the others at the corners so that no gap is left.
  for (const float side : {-1.f, 1.f}) {
    Wall({0, 6 + side * 7}, {28, 2});
    Wall({side * 13, 6}, {2, 16});
  }
  // Thirty frames for the level to start up, before a test adds bodies or taps the start button.
  RunSeconds(0.5f);
}

void RopeRoom::Build(SceneObject& root) {
  const Builder scene = root;
  content::kit::Interface(scene, content::kit::Over::World);
  scene.Child("Input").Add<GameInput>();
  auto& camera = scene.Child("Camera").Position({0, 6, -50}).Add<Camera>();
  camera.isMain = true;
  camera.layerMask = kAllLayers & ~LayerBit(content::kit::kInterfaceLayer);
  hero = content::rope::AddHero(root);
  rope = hero->spiderMovement;

  const Builder mode = scene.Child("Level");
  auto& cameras = mode.Add<CameraManager_Spider>();
  cameras.cameraShake = mode.Add<CameraShake>();
  cameras.cameraShake->virtualCamera = mode.Add<VirtualCamera>();
  level = mode.Add<GameMode_Spider>();
  level->cameraManager_Spider = cameras;
  level->player = hero;
  // The level builds this map in place of a real tutorial map, so no body appears that a test did
  // not ask for.
  level->mapSpiderTut_1 = {"Empty map", BuildEmptyMap};
}

SceneObject& RopeRoom::Wall(Vec2 centre, Vec2 size) {
  SceneObject& wall = SceneObject::Create("Wall");
  wall.SetTag(TagKeys::Wall);
  wall.SetLayer(content::rope::kWallLayer);
  wall.transform().SetPosition({centre, 0});
  wall.Add<BoxCollider>().size = {size, 4};
  return wall;
}

HeroBaseSpider& RopeRoom::Spawn(const Template& recipe, float x, float y) {
  HeroBaseSpider& body = *Instantiate(recipe, Vec3(x, y, 0)).Get<HeroBaseSpider>();
  body.Init(*level);
  return body;
}

void RopeRoom::StartFight() {
  // A failed assertion here leaves only this function; the test that called it runs on.
  ASSERT_TRUE(TapButton("PopupGamePlaySpider.ButtonTapToPlay"));
}

void RopeRoom::Hold(Vec2 world) {
  // The point becomes a pixel once, at the press. If the camera moves later, the finger stays on
  // the pixel and not on the world point.
  Use<Touch>().Press(0, Camera::Main()->WorldToScreenPoint({world, 0}));
  RunFrames();
}

void RopeRoom::LetGo() {
  Use<Touch>().Release(0);
  RunFrames();
}

bool RopeRoom::RunUntil(const std::function<bool()>& isDone, float seconds) {
  // The condition is checked before the first frame, so one that already holds costs no time, and
  // once more after the limit has passed.
  for (const double end = Time::RealNow() + seconds; !isDone() && Time::RealNow() < end;) {
    RunFrames();
  }
  return isDone();
}

std::string RopeRoom::StateOf(const HeroBaseSpider& body) {
  return body.object().Get<StateComponent>()->CurrentStateName();
}

bool RopeRoom::IsMirrored(const HeroBaseSpider& body) {
  // Mirroring flips the transform of the animation, not that of the body.
  return body.AnimComponent().AnimationTransform().LocalScale().x < 0;
}

bool RopeRoom::Heard(std::string_view sound) {
  return std::ranges::count(Calls("audio"), sound) > 0;
}
