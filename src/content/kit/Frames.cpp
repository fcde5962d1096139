/*
 * Sets up what scenes and popups stand in. `Interface` and `WorldCamera` split a scene between two
 * cameras by layer, so that each draws what the other leaves out. For popups, `Dialog` builds on
 * `Stage`, which builds on `Overlay`; each gets from the next the builder to put its content
 * under, and `Overlay` records the popup's type on the way.
 */
#include "content/kit/Frames.h"

#include "content/kit/Widgets.h"
#include "content/theme/Sprites.h"
#include "engine/camera/CameraDirector.h"
#include "engine/render/Camera.h"
#include "engine/ui/RayFan.h"
#include "engine/ui/SafeAreaFit.h"
#include "framework/effects/Curtain.h"
#include "framework/popups/PopupManager.h"

namespace content::kit {

Builder Interface(Builder scene, Over over) {
  auto& camera = scene.Child("Interface Camera").Position({0, 0, -10}).Add<Camera>();
  camera.isMain = over == Over::Nothing;
  camera.clearColor = over == Over::Nothing ? std::optional(theme::kInk) : std::nullopt;
  camera.orthographic = true;
  camera.layerMask = LayerBit(kInterfaceLayer);
  camera.depth = 10;

  const Builder canvas = scene.ScreenCanvas("Canvas", camera);
  canvas.object().SetLayer(kInterfaceLayer);
  canvas.Group("Popups").Add<PopupManager>();
  return canvas;
}

void FadeIn(Builder canvas) {
  canvas.Image("Curtain", kWhite).Gradient(theme::kRewardSky.top, theme::kRewardSky.bottom).With<Curtain>();
}

void WorldCamera(Builder scene) {
  auto& camera = scene.Child("Main Camera").With<CameraDirector>().Add<Camera>();
  camera.isMain = true;
  camera.fieldOfView = 35;
  camera.nearClip = 2;
  camera.clearColor = theme::kInk;
  camera.layerMask = kAllLayers & ~LayerBit(kInterfaceLayer);
}

Builder Overlay(Builder root, BasePopup& popup, PopupType type) {
  popup.popupType = type;
  return SafeArea(root);
}

Builder Stage(Builder root, BasePopup& popup) {
  const Builder stage =
      Overlay(root, popup, PopupType::POPUP).Group("Stage").Size(kStageSize.x, kStageSize.y);
  Animate(popup, stage);
  return stage;
}

Builder Dialog(Builder root, BasePopup& popup, std::string title, Vec2 size, Tone tone) {
  const Builder panel = Stage(root, popup).Panel("Panel", sprites::Panel()).Size(size.x, size.y);
  if (!title.empty()) {
    // `Move` shifts the panel down by 40, to make room for the ribbon over its top edge. The
    // ribbon keeps 75 clear at each side but stops at 780: a panel 860 wide gets 710.
    TitleRibbon(panel.Move(0, -40), std::move(title), tone, std::min(size.x - 150, 780.f), 0.8f)
        .At(anchor::kTop, 0, -5);
  }
  return panel;
}

void Animate(BasePopup& popup, Builder body) {
  popup.bgScale = body;
  popup.animShow = Ease::OutBack;
  // Out-back would shrink past zero and flash the popup mirrored.
  popup.animHide = Ease::InBack;
  popup.animDuration = theme::kPopupSeconds;
}

Builder SafeArea(Builder root) {
  return root.Group("Safe Area").FillY(theme::kBannerHeight).With<SafeAreaFit>();
}

Builder Backdrop(Builder root, const theme::Sky& sky, float raysY) {
  const Builder backdrop = root.Panel("Backdrop", kWhite).Gradient(sky.top, sky.bottom);
  // Siblings are drawn in order, so this keeps the backdrop behind content that `root` already
  // has.
  backdrop.transform().SetAsFirstSibling();
  // Half of 3400 reaches past the farthest corner of a 1080 x 2520 canvas: with the middle 250 up,
  // that is about 1604 away.
  Sunburst(backdrop, 3400, kWhite.WithAlpha(0.16f)).Centre(0, raysY);
  return backdrop;
}

Builder Sunburst(Builder parent, float size, Color color) {
  return parent.Group("Sunburst").Size(size).With<RayFan>().Tint(color);
}

}  // namespace content::kit
