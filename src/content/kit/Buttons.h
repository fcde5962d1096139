#pragma once

#include <string>

#include "content/theme/Theme.h"
#include "engine/ui/Builder.h"
#include "framework/Prelude.h"

/// Each of these is a `UIButton`, which squashes and clicks; bind it with `OnClick`. Text and icon are sized
/// from the button's height, so pass the size here rather than changing it afterwards.
namespace content::kit {

using theme::Tone;

constexpr Vec2 kButtonSize{480, 164};

Builder TextButton(Builder parent, std::string name, std::string text, Tone tone = Tone::Go,
                   Vec2 size = kButtonSize);

/// With an icon to the left of its text: a coin before a price, say.
Builder IconTextButton(Builder parent, std::string name, SpritePtr icon, std::string text, Tone tone,
                       Vec2 size = kButtonSize);

/// The offer of a rewarded video.
Builder VideoButton(Builder parent, std::string name, std::string text, Tone tone = Tone::Video,
                    Vec2 size = {600, kButtonSize.y});

/// Bare words, for the quiet choice: "No thanks".
Builder LinkButton(Builder parent, std::string name, std::string text);

/// The label of any of the buttons above, or of a ribbon or badge.
Builder LabelOf(Builder piece);

Builder IconButton(Builder parent, std::string name, SpritePtr icon, Tone tone = Tone::Video,
                   float size = 124);
Builder RoundButton(Builder parent, std::string name, SpritePtr icon, Tone tone, float size);

/// A red cross, already placed on the top right corner of `panel`.
Builder CloseButton(Builder panel);

/// Both carry a `SwapSprite`, and start switched on.
Builder ToggleButton(Builder parent, std::string name, SpritePtr iconOn, SpritePtr iconOff, float size = 124);
Builder TabButton(Builder parent, std::string name, const std::string& text, Vec2 size = {350, 104});

}  // namespace content::kit
