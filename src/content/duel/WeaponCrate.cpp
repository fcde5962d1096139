#include "content/art/Models.h"
#include "content/art/Paints.h"
#include "content/art/kit/MeshBuilder.h"
#include "content/clips/Sway.h"
#include "content/duel/Armoury.h"
#include "content/duel/WeaponEffects.h"
#include "content/kit/Kit.h"
#include "duel/InPicture.h"
#include "duel/OffScreenSign.h"
#include "duel/screens/PopupRagdollKO.h"
#include "duel/weapons/WeaponBox.h"
#include "engine/physics/CharacterController.h"
#include "services/popups/PopupBlockOperation.h"

namespace content {
namespace {

constexpr float kHalfSide = 0.7f;

std::shared_ptr<const Mesh> CrateMesh() {
  using namespace paint;
  MeshBuilder m;
  m.Box(kOrange, Vec3(0), Vec3(kHalfSide - 0.05f), 0.12f);
  m.Box(kGold, {0, kHalfSide - 0.1f, 0}, {kHalfSide, 0.1f, kHalfSide}, 0.08f)
      .Repeat(2, {0, 0.2f - 2 * kHalfSide, 0});
  const float z = -kHalfSide + 0.02f;
  m.Tube(kSnow, {{-0.2f, 0.18f, z, 0.08f},
                 {-0.1f, 0.34f, z, 0.08f},
                 {0.13f, 0.33f, z, 0.08f},
                 {0.19f, 0.14f, z, 0.08f},
                 {0.02f, 0, z, 0.08f},
                 {0, -0.1f, z, 0.08f}});
  m.Ball(kSnow, {0, -0.33f, z}, 0.095f);
  return m.Build();
}

void AddCrate(Builder root) {
  static const std::shared_ptr<const Mesh> mesh = CrateMesh();
  const Builder look = root.Child("Look");
  AddModel(look.Child("Pivot").object(), "Crate", mesh);
  Swaying(look.object(), 1.2f,
          {{0, {0, -22, 5}, 0.14f, 0.04f},
           {0.25f, {}, 0, -0.08f},
           {0.5f, {0, 22, -5}, 0.14f, 0.04f},
           {0.75f, {}, 0, -0.08f}});
}

/// For while the box is out of the picture.
void AddSign(Builder root) {
  const Builder look = root.Child("Sign").Hidden();
  const Builder face = look.WorldCanvas("Face", {120, 120}, 1 / 820.f);
  // The knock-out blocks the screen, and then shows its banner.
  kit::ShowWhile(face, [] { return !PopupBlockOperation::Instance() && !PopupRagdollKO::Instance(); });
  const Builder pointer = face.Group("Pointer");
  pointer.Icon("Arrow", icons::Arrow(), 70).Centre(76, 0);
  kit::Pulse(face.Image("Bead", sprites::Dot(theme::Tone::White)).Fill())
      .Icon("Box", icons::QuestionBox(), 76);

  auto& sign = root.Add<OffScreenSign>();
  sign.look = look;
  sign.pointer = pointer;
  // Clear of the buttons at the top, and of the banner.
  sign.track = Rect::FromCorners({-0.72f, -0.68f}, {0.72f, 0.62f});
  sign.picture = Rect::FromCorners({-1, -0.84f}, {1, 0.9f});
}

void BuildWeaponBox(Builder root) {
  auto& box = root.Add<WeaponBox>();
  // Slow enough to be caught on the way down.
  box.gravity = -9;
  AddCrate(root);
  AddSign(root);
  BoxTwinkles(root);
  box.objLanded = BoxBeacon(root, -kHalfSide);
  // The fall is watched, and afterwards the sign points the way.
  root.Add<InPicture>().settled = box.objLanded;

  const Builder mark = root.WorldCanvas("Video Mark", {128, 128}, 0.007f).Position({0, 1.55f, 0});
  kit::Pulse(mark.Image("Face", sprites::RoundButton(theme::Tone::Video)).Fill())
      .Icon("Icon", icons::Video(), 72)
      .Move(0, 4);
  box.objVideo = mark;

  // The trigger is the larger, so that a fighter takes the box rather than bounces off it.
  box.collider = root.Add<BoxCollider>();
  box.collider->isTrigger = true;
  box.collider->size = Vec3(2 * kHalfSide + 0.5f);
  box.characterController = root.Add<CharacterController>();
  box.characterController->radius = 0.2f;
  box.characterController->length = 2 * (kHalfSide - 0.2f);
  box.groundCheckPoint = root.Child("Ground Check").Position({0, box.radius - kHalfSide - 0.05f, 0});
  box.layerMask = ~LayerBit(kWeaponBoxLayer);
  root.object().SetLayer(kWeaponBoxLayer);
}

}  // namespace

Template WeaponBoxTemplate() {
  return {"Weapons/Box", BuildWeaponBox};
}

}  // namespace content
