/*
 * Builds the buttons of the interface out of a face, an icon and a label, with most measures taken
 * from the button's height so that the proportions hold at different sizes. The text buttons share
 * `AddLabel`, and `VideoButton` extends `IconTextButton` with a spinner. Toggles and tabs go
 * through `Switch`, which builds an on and an off look under one button. The child names "Icon"
 * and "Label" matter, because `VideoButton` and `LabelOf` look pieces up by them.
 */
#include "content/kit/Buttons.h"

#include "content/kit/Widgets.h"
#include "content/theme/Icons.h"
#include "content/theme/Sprites.h"
#include "framework/ui/SwapSprite.h"
#include "framework/ui/UIButton.h"
#include "services/LoadingAds.h"

namespace content::kit {
namespace {

/// Small buttons get thinner corners, outline and lip.
float TrimScale(float height) {
  // A button 62 tall gets trim at half size; from 124 up it stays at full size and is never
  // enlarged.
  return std::min(height / 124, 1.f);
}

ImageStyle Face(Tone tone, float height) {
  return {sprites::Button(tone), kWhite, TrimScale(height)};
}

/// How far the middle of the face lies above the middle of the button.
float Lift(float height) {
  // The lip takes up the bottom of the button, which raises the middle of what is left by half the
  // lip.
  return theme::kLip / 2 * TrimScale(height);
}

void AddLabel(Builder button, std::string text, float height, float left) {
  // Twice the lift is the whole lip. Keeping the text off that strip moves its middle up by one
  // lift, level with the icons.
  button.Text("Label", theme::kButtonText.Sized(0.46f * height), std::move(text))
      .FillX(left, 0.2f * height)
      .FillY(2 * Lift(height));
}

Builder PlaceBeforeLabel(Builder icon, float height) {
  // The icon is placed by its middle: on a button 100 tall it spans 22 to 82 from the left, and
  // the label of `IconTextButton` starts at 88. Change these together.
  return icon.Size(0.6f * height).At(anchor::kLeft, 0.52f * height, Lift(height));
}

void AddIcon(Builder face, SpritePtr icon, float size) {
  face.Icon("Icon", std::move(icon), 0.62f * size).Centre(0, Lift(size));
}

/// `look(parent, name, on)` builds one of the two looks.
template <class Look>
Builder Switch(Builder parent, std::string name, Vec2 size, Look look) {
  const Builder button = parent.Group(std::move(name)).Size(size.x, size.y).With<UIButton>();
  auto& swap = button.Add<SwapSprite>();
  // Both looks exist from the start and fill the same area. The off look begins hidden, so the
  // button shows as on until the swap is told otherwise.
  swap.objOn = look(button, "On", true).Fill();
  swap.objOff = look(button, "Off", false).Fill().Hidden();
  return button;
}

}  // namespace

Builder TextButton(Builder parent, std::string name, std::string text, Tone tone, Vec2 size) {
  const Builder button = parent.Button<UIButton>(std::move(name), Face(tone, size.y)).Size(size.x, size.y);
  AddLabel(button, std::move(text), size.y, 0.2f * size.y);
  return button;
}

Builder IconTextButton(Builder parent, std::string name, SpritePtr icon, std::string text, Tone tone,
                       Vec2 size) {
  const Builder button = parent.Button<UIButton>(std::move(name), Face(tone, size.y)).Size(size.x, size.y);
  PlaceBeforeLabel(button.Image("Icon", std::move(icon)), size.y);
  AddLabel(button, std::move(text), size.y, 0.88f * size.y);
  return button;
}

Builder VideoButton(Builder parent, std::string name, std::string text, Tone tone, Vec2 size) {
  const Builder button = IconTextButton(parent, std::move(name), icons::Video(), std::move(text), tone, size);
  auto& marks = button.Add<LoadingAds>();
  // `IconTextButton` has just made this child, and the result is dereferenced at once, so the two
  // names have to stay the same.
  marks.objVideo = button.transform().FindDescendant("Icon")->object();
  // The spinner's size of 0 is a placeholder that `PlaceBeforeLabel` replaces. It lands exactly
  // where the icon is, so one can stand in for the other without moving the label.
  marks.objLoading = PlaceBeforeLabel(Spinner(button, 0), size.y).Hidden();
  return button;
}

Builder LinkButton(Builder parent, std::string name, std::string text) {
  const Builder button = parent.Group(std::move(name)).Size(440, 110).Blocking().With<UIButton>();
  button.Text("Label", theme::kBody.Sized(58), std::move(text));
  return button;
}

Builder LabelOf(Builder piece) {
  // The piece must contain a child named "Label"; those from `IconButton` and `RoundButton` have
  // none.
  return piece.transform().FindDescendant("Label")->object();
}

Builder IconButton(Builder parent, std::string name, SpritePtr icon, Tone tone, float size) {
  const Builder button = parent.Button<UIButton>(std::move(name), Face(tone, size)).Size(size);
  AddIcon(button, std::move(icon), size);
  return button;
}

Builder RoundButton(Builder parent, std::string name, SpritePtr icon, Tone tone, float size) {
  const Builder button = parent.Button<UIButton>(std::move(name), sprites::RoundButton(tone)).Size(size);
  // The lift here is a plain share of the size, about 4 for a button of 116, and does not come
  // from `Lift`.
  button.Icon("Icon", std::move(icon), 0.56f * size).Centre(0, 0.035f * size);
  return button;
}

Builder CloseButton(Builder panel) {
  // The middle sits 14 inside the panel's corner, so a button of 116 overhangs both edges by 44.
  return RoundButton(panel, "Close", icons::Close(), Tone::Danger, 116).At(anchor::kTopRight, -14, -14);
}

Builder ToggleButton(Builder parent, std::string name, SpritePtr iconOn, SpritePtr iconOff, float size) {
  // `Switch` calls this twice before it returns, so capturing by reference holds, and the icons
  // are copied and not moved.
  return Switch(parent, std::move(name), Vec2(size), [&](Builder button, const char* look, bool on) {
    const Builder face = button.Panel(look, Face(on ? Tone::Video : Tone::Slate, size));
    AddIcon(face, on ? iconOn : iconOff, size);
    return face;
  });
}

Builder TabButton(Builder parent, std::string name, const std::string& text, Vec2 size) {
  return Switch(parent, std::move(name), size, [&](Builder button, const char* look, bool on) {
    const Builder face = button.Panel(look, sprites::Tab(on ? Tone::Gold : Tone::Slate));
    // Both looks carry the text, so it is copied into each.
    face.Text("Label", theme::kBody.Colored(on ? kWhite : theme::kMuted), text).FillX(24, 24);
    return face;
  });
}

}  // namespace content::kit
