#pragma once

#include <string>

#include "content/theme/Theme.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Builder.h"
#include "framework/popups/BasePopup.h"

/// What a screen stands in. The canvas is never smaller than 1080 x 1920: it grows to 1440 wide at 3:4 and to
/// 2520 high at 9:21. So whatever fits the reference screen fits all, and only needs the right anchors.
namespace content::kit {

using theme::Tone;

/// The layer of the interface and its camera. Leave it out of other cameras' masks.
constexpr int kInterfaceLayer = 5;
/// What is left of the reference screen above the banner.
constexpr Vec2 kStageSize{1080, 1920 - theme::kBannerHeight};

enum class Over {
  Nothing,  ///< The interface's camera is the main one and clears the screen.
  World,    ///< It draws over the scene's own camera.
};

/// Gives a scene its interface camera, canvas and `PopupManager`. Answers the canvas.
Builder Interface(Builder scene, Over over);

/// Softens the cut into a scene: the loading screen's sky covers the canvas, and fades. It takes no touches.
void FadeIn(Builder canvas);

/// The main camera of a fight. It stands wherever the scene's live `VirtualCamera` says.
void WorldCamera(Builder scene);

/// Registers the template of a popup class. `build` gets the root, full-screen, with the popup already on it.
template <class T>
void AddPopup(void (*build)(Builder root, T& popup)) {
  Resources::Add("Popups/" + TypeName<T>(), [build](SceneObject& object) {
    const Builder root = Builder(object).Fill().Hidden();
    build(root, root.Add<T>());
  });
}

// Each popup calls one of the next three.

/// A panel: no masks and no animation. Answers its `SafeArea`, for controls docked to the screen's edges.
Builder Overlay(Builder root, BasePopup& popup, PopupType type = PopupType::PANEL);

/// A full popup that springs open over the dimming mask. Answers its stage, `kStageSize` and centred in the
/// safe area, for result and reward screens that lay themselves out.
Builder Stage(Builder root, BasePopup& popup);

/// A `Stage` with one panel in its middle, which is answered. A title sits on a ribbon across the top edge
/// and covers the panel's first 110; an empty one gives no ribbon. At most 940 x 1500.
Builder Dialog(Builder root, BasePopup& popup, std::string title, Vec2 size, Tone tone = Tone::Video);

/// Makes `body` spring open and shut with the popup, and the whole popup fade. `Stage` does this itself.
void Animate(BasePopup& popup, Builder body);

/// A group over the safe area, less the banner's strip. `root` must cover the screen.
Builder SafeArea(Builder root);

/// An opaque gradient with a slowly turning sunburst `raysY` above the middle, behind all else in `root`.
/// It stops touches.
Builder Backdrop(Builder root, const theme::Sky& sky, float raysY = 250);

/// A turning sunburst alone, which fades out at its rim: behind a prize, or 2600 wide over the dimming mask.
Builder Sunburst(Builder parent, float size, Color color = kWhite.WithAlpha(0.4f));

}  // namespace content::kit
