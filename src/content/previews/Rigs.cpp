/*
 * Builds small stages that show a model to a camera of their own. The table kRigs pairs each path
 * with a build function: RegisterRigs hands the pairs to Resources, and PlacePreviews gives the
 * scene a ModelUIList for every path, so that list and rig are tied by the same string. Entry rigs
 * start with an empty base and a HeroFragmentLoader, while fixed rigs carry their models from the
 * start.
 */
#include "content/previews/Rigs.h"

#include "content/art/Models.h"
#include "content/clips/Sway.h"
#include "content/kit/Frames.h"
#include "data/keys/ModelUIKeys.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "meta/preview/HeroFragmentLoader.h"
#include "meta/preview/ItemRobot.h"
#include "meta/preview/ItemRotate.h"
#include "meta/preview/ItemUIMerge.h"
#include "meta/preview/ItemUIWeapon.h"
#include "meta/preview/ModelUIManager.h"

namespace content {
namespace {

// A long lens, a little from above: round shapes stay round, and stands show their tops.
constexpr float kCameraDistance = 7;
constexpr float kCameraPitch = 4;
/// Room around the resting model for its jumps and for toes that stick out towards the camera.
constexpr float kEntryMargin = 1.14f;
constexpr float kFixedMargin = 1.04f;

// The opening angle follows from the margin: at distance 7, half the view spans margin *
// kPreviewHalfSize, so 1.14 leaves 14% to spare and 1.04 only 4%.
template <class Rig>
Rig& AddRig(Builder root, float margin) {
  // Steps back from the centre against the view direction. The pitch thus lifts the camera by 7 *
  // sin 4°, about 0.49, and the centre stays in the middle of the view.
  const Vec3 eye = Vec3(0, kPreviewCentreY, 0) - Euler(kCameraPitch, 0, 0) * kForward * kCameraDistance;
  auto& camera = root.Child("Camera").Position(eye).Rotation({kCameraPitch, 0, 0}).Add<Camera>();
  camera.fieldOfView = 2 * glm::degrees(std::atan(margin * kPreviewHalfSize / kCameraDistance));
  // Only depths from 5 to 9 are drawn, 2 units either way of the centre, so a model must not reach
  // further.
  camera.nearClip = kCameraDistance - 2;
  camera.farClip = kCameraDistance + 2;
  camera.layerMask = ~LayerBit(kit::kInterfaceLayer);
  camera.clearColor = kClear;
  camera.showsCloseUps = true;

  Rig& rig = root.Add<Rig>();
  rig.camera = camera;
  return rig;
}

template <class Rig>
void BuildEntryRig(Builder root) {
  Rig& rig = AddRig<Rig>(root, kEntryMargin);
  // A rig at rest holds its turntable at 180 degrees. The models already face the camera, so undo that.
  const Builder turntable = root.Child("Turntable").Rotation({0, 180, 0});
  const Builder base = turntable.Child("Base").Rotation({0, 180, 0});
  rig.itemRotate = turntable.Add<ItemRotate>();
  // Off at first, so that the turntable keeps its built angle until something enables it.
  rig.itemRotate->SetEnabled(false);
  rig.objBase = base;
  rig.heroFragmentLoader = base.Add<HeroFragmentLoader>();
}

/// A rig whose models are part of the template.
template <class Rig>
Rig& AddFixedRig(Builder root) {
  Rig& rig = AddRig<Rig>(root, kFixedMargin);
  rig.isLoadData = false;
  rig.objBase = root.Child("Base");
  return rig;
}

// All four weapons are built together and hidden, so that showing one only means switching it on.
void BuildWeaponRig(Builder root) {
  auto& rig = AddFixedRig<ItemUIWeapon>(root);
  const auto add = [&](WeaponType weapon, float seconds) -> SceneObject& {
    SceneObject& model = AddWeaponPreview(*rig.objBase, weapon);
    model.SetActive(false);
    return Swaying(model, seconds,
                   {{0, {0, -26, 3}}, {0.25f, {}, 0.04f}, {0.5f, {0, 26, -3}}, {0.75f, {}, -0.04f}});
  };
  rig.objGloves = add(WeaponType::weapon_1_gloves, 2.9f);
  rig.objSword = add(WeaponType::weapon_2_sword, 3.3f);
  rig.objShield = add(WeaponType::weapon_3_shield, 3.7f);
  rig.objChicken = add(WeaponType::weapon_4_chicken, 2.5f);
}

void BuildRobotRig(Builder root) {
  Swaying(AddMascotPreview(*AddFixedRig<ItemRobot>(root).objBase, Mascot::Robot), 1.5f,
          {{0, {0, -12, 6}, 0.04f, 0.02f},
           {0.25f, {}, -0.05f, -0.05f},
           {0.5f, {0, 12, -6}, 0.04f, 0.02f},
           {0.75f, {}, -0.05f, -0.05f}});
}

void BuildSageRig(Builder root) {
  Swaying(
      AddMascotPreview(*AddFixedRig<ItemUIBase>(root).objBase, Mascot::Sage), 3.6f,
      {{0, {0, -12, 0}, 0.05f}, {0.25f, {0, 0, 3}}, {0.5f, {0, 12, 0}, -0.05f, -0.02f}, {0.75f, {0, 0, -3}}});
}

void BuildFleerRig(Builder root) {
  Swaying(AddMascotPreview(*AddFixedRig<ItemUIBase>(root).objBase, Mascot::Fleer), 0.56f,
          {{0, {0, -9, 4}, 0.05f, 0.03f},
           {0.25f, {}, -0.05f, -0.06f},
           {0.5f, {0, 9, -4}, 0.05f, 0.03f},
           {0.75f, {}, -0.05f, -0.06f}});
}

// Both functions below walk this table. A new rig needs one more line here and a larger array
// size, and then gets its registration and its list together.
constexpr std::array<std::pair<const char*, void (*)(Builder)>, 6> kRigs{{
    {ModelUIKeys::ItemUI, BuildEntryRig<ItemUI>},
    {ModelUIKeys::ItemUIMerge, BuildEntryRig<ItemUIMerge>},
    {ModelUIKeys::ItemUIWeapon, BuildWeaponRig},
    {ModelUIKeys::ItemRobot, BuildRobotRig},
    {ModelUIKeys::ItemGod, BuildSageRig},
    {ModelUIKeys::ItemFleer, BuildFleerRig},
}};

}  // namespace

void RegisterRigs() {
  for (const auto& [path, build] : kRigs) {
    Resources::Add(path, build);
  }
}

void PlacePreviews(SceneObject& scene) {
  const Builder root = Builder(scene).Child("Previews");
  auto& manager = root.Add<ModelUIManager>();
  for (const auto& [path, build] : kRigs) {
    auto& list = root.Child(path).Add<ModelUIList>();
    list.itemPath = path;
    manager.lstModelUIList.emplace_back(list);
  }
}

}  // namespace content
