/*
 * Builds the duel scene and registers it under its key. BuildDuel makes the canvas and the walls,
 * then the two fighters, and after them the things that hold references to the fighters: name
 * plates, cameras and the game mode. The game mode comes last and is handed the camera manager,
 * the stick, both fighters and the templates for weapon boxes and arenas.
 */
#include "content/scenes/DuelScene.h"

#include "content/arenas/Arenas.h"
#include "content/duel/Armoury.h"
#include "content/duel/Fighter.h"
#include "content/kit/Kit.h"
#include "content/previews/Rigs.h"
#include "data/keys/SceneKeys.h"
#include "data/keys/TagKeys.h"
#include "duel/CameraManager_Ragdoll.h"
#include "duel/GameMode_Ragdoll.h"
#include "duel/LoadMainMenuBox.h"
#include "duel/NamePlates.h"
#include "duel/screens/PopupRagdollKO.h"
#include "engine/camera/Follower2D.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Joystick.h"
#include "framework/camera/CameraShake.h"
#include "meta/screens/SceneEntries.h"
#include "meta/tutorial/HandSuggestManager.h"
#include "services/popups/PopupBlockOperation.h"

namespace content {
namespace {

// The fighters start this far to either side of the middle, 4.4 apart.
constexpr float kStartX = 2.2f;

void AddWalls(Builder scene) {
  constexpr float kThickness = 2;
  // Longer than the arena by a thickness at both ends, so that the walls overlap at the corners
  // and leave no gap.
  constexpr float kLength = 2 * (kArenaHalfSize + kThickness);

  const Builder walls = scene.Child("Walls");
  for (const Vec3& side : {kUp, -kUp, kRight, -kRight}) {
    // Moving the centre out by half the thickness puts the inner face exactly at kArenaHalfSize:
    // the centre is 1 beyond it, and the wall reaches 1 back.
    auto& wall = walls.Child("Wall").Position(side * (kArenaHalfSize + kThickness / 2)).Add<BoxCollider>();
    // Of the four sides only the lower one has a negative y, and it becomes the ground. The
    // ceiling counts as a wall.
    wall.object().SetTag(side.y < 0 ? TagKeys::Ground : TagKeys::Wall);
    // Sides with no x are the floor and ceiling, which run along x. The others run along y.
    wall.size = side.x == 0 ? Vec3(kLength, kThickness, 6) : Vec3(kThickness, kLength, 6);
    wall.friction = 0;
    wall.restitution = 0.92f;
  }

  // Lies below the arena and spans y from -40 to -20. Its width of 2000 lets it catch what has
  // fallen out far to the side.
  const Builder returnBox = scene.Child("Return Box").Position({0, -30, 0}).With<LoadMainMenuBox>();
  auto& trigger = returnBox.Add<BoxCollider>();
  trigger.size = {2000, 20, 20};
  trigger.isTrigger = true;
}

CameraManager_Ragdoll& AddCameras(Builder scene, HeroRagdollBase& player, HeroRagdollBase& enemy) {
  kit::WorldCamera(scene);
  const Builder rig = scene.Child("Camera Rig");
  auto& follower = rig.Child("Follower").Add<Follower2D>();
  follower.lag = 0.05f;
  // Both bodies must be set by now, which is why the fighters are built before the cameras.
  follower.targets = {{player.tfBody}, {enemy.tfBody}};

  constexpr float kReach = 2.05f;
  // The fighters have equal weight and reach at first, so the picture favours neither. The manager
  // gets this group and can change that during the fight.
  auto& group = rig.Add<TargetGroup>();
  // The follower steadies the picture between the two, and their weights lean it to one of them.
  group.members = {{player.tfBody, 1, kReach}, {enemy.tfBody, 1, kReach}, {follower.transform()}};

  auto& fightView = rig.Add<VirtualCamera>();
  // The fighters stand above the middle, clear of the cards and of the thumb.
  fightView.followOffset = {0, -0.7f, 0};
  fightView.lag = 0.16f;
  // The distance follows the spread of the group but stays between 22 and 90, so the view neither
  // closes right in nor shrinks the fighters away.
  fightView.framing = {.group = group,
                       .margin = 0.45f,
                       .coveredTop = 0.2f,
                       .coveredBottom = 0.16f,
                       .minDistance = 22,
                       .maxDistance = 90};
  // Beyond the walls there is only room for what the controls cover.
  fightView.framing.bounds =
      Rect::FromCorners(Vec2(-kArenaHalfSize) - Vec2(1.8f, 5), Vec2(kArenaHalfSize) + Vec2(1.8f, 7));

  auto& manager = rig.Add<CameraManager_Ragdoll>();
  manager.followCamera = follower;
  manager.targetGroup = group;
  manager.cameraShake = rig.Add<CameraShake>();
  // The shake works through the fight view, so it must be given that camera and not the follower.
  manager.cameraShake->virtualCamera = fightView;
  return manager;
}

/// It lies under the popups, and takes every touch that they let through.
Joystick& AddStick(Builder canvas) {
  // First among the canvas's children, so that popups lie above it and get a touch before it does.
  const Builder area = canvas.Group("Stick").Blocking();
  area.transform().SetAsFirstSibling();
  const Builder base = area.Image("Base", sprites::JoystickBase());
  // A finger still down at the knock-out would leave it over the close-ups.
  kit::ShowWhile(base, [] { return !PopupBlockOperation::Instance() && !PopupRagdollKO::Instance(); });

  // The stick is on the whole area and not on its base, so a touch can begin anywhere. Hiding the
  // base takes away just the drawing.
  auto& stick = area.Add<Joystick>();
  stick.background = base;
  stick.handle = base.Icon("Knob", sprites::JoystickKnob(), 124);
  return stick;
}

void BuildDuel(Builder scene) {
  const Builder canvas = kit::Interface(scene, kit::Over::World).With<UIGamePlay>();
  kit::FadeIn(canvas);
  PlacePreviews(scene.object());
  scene.Child("Hints").Add<HandSuggestManager>();
  AddWalls(scene);

  HeroRagdollBase& player = AddFighter(scene, HeroRagdollType::Player, {-kStartX, 0, 0});
  HeroRagdollBase& enemy = AddFighter(scene, HeroRagdollType::Enemy, {kStartX, 0, 0});

  auto& names = scene.Child("Name Plates").Add<NamePlates>();
  // The same height as the upper face of the ground that AddWalls makes, so the two must change
  // together.
  names.floorY = -kArenaHalfSize;
  // The plates are found by name among the fighters' descendants, so the fighters must be complete
  // at this point.
  names.plates = {player.transform().FindDescendant(kNamePlate),
                  enemy.transform().FindDescendant(kNamePlate)};

  auto& duel = scene.Child("Game Mode").Add<GameMode_Ragdoll>();
  // Makes the cameras and stores their manager in one step, which needs both fighters.
  duel.CameraManager_Ragdoll = AddCameras(scene, player, enemy);
  duel.moveStick = AddStick(canvas);
  duel.player = player;
  duel.enemy = enemy;
  duel.weaponBoxTemplate = WeaponBoxTemplate();
  duel.mapTemplates = ArenaTemplates();
}

}  // namespace

void RegisterDuelScene() {
  // Hands over the function without calling it, so nothing is built here. It must run before the
  // scene is asked for by its key.
  Scenes::Add(SceneKeys::GamePlay, BuildDuel);
}

}  // namespace content
