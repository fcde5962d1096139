#pragma once

#include "engine/text/TextStyle.h"

/// The game's colours, type and measures. Lengths are reference pixels, of a 1080 x 1920 screen.
namespace content::theme {

using engine::Color;
using engine::kWhite;
using engine::TextStyle;

constexpr Color kInk = Color::Hex(0x241b4d);
constexpr Color kPanel = Color::Hex(0x35297a);
constexpr Color kCard = Color::Hex(0xdfe6ff);
constexpr Color kGo = Color::Hex(0x4cd964);
constexpr Color kGold = Color::Hex(0xffd23f);
constexpr Color kVideo = Color::Hex(0x3d8bff);
constexpr Color kDanger = Color::Hex(0xff4d5e);
constexpr Color kOrange = Color::Hex(0xff9330);
constexpr Color kViolet = Color::Hex(0xa05cff);
constexpr Color kSlate = Color::Hex(0x736db0);
constexpr Color kMuted = Color::Hex(0xc3bdf5);       ///< Text of second rank.
constexpr Color kDim = Color::Hex(0x120c2e, 0.78f);  ///< Over whatever lies behind a dialog.

/// The colours that buttons, bars and badges come in. `Slate` reads as off or unselected.
enum class Tone { Go, Gold, Video, Danger, Orange, Violet, Slate, White };
constexpr int kToneCount = static_cast<int>(Tone::White) + 1;

/// A colour with its lit and shaded forms, which lean warm and cool rather than grey.
struct Shades {
  Color light;
  Color base;
  Color dark;
};

constexpr Shades ShadesOf(Tone tone) {
  constexpr Shades kShades[kToneCount] = {{Color::Hex(0x9bf57e), kGo, Color::Hex(0x1f9a52)},
                                          {Color::Hex(0xfff08a), kGold, Color::Hex(0xe38a17)},
                                          {Color::Hex(0x72c3ff), kVideo, Color::Hex(0x2450c9)},
                                          {Color::Hex(0xff8d86), kDanger, Color::Hex(0xbd2350)},
                                          {Color::Hex(0xffc266), kOrange, Color::Hex(0xcf541c)},
                                          {Color::Hex(0xcf97ff), kViolet, Color::Hex(0x6531c7)},
                                          {Color::Hex(0x9791cf), kSlate, Color::Hex(0x494287)},
                                          {kWhite, Color::Hex(0xf3f5ff), Color::Hex(0xb4bbea)}};
  return kShades[static_cast<int>(tone)];
}

/// The colour of a hero of 1 to 5 stars.
constexpr Tone RankTone(int stars) {
  constexpr Tone kRanks[] = {Tone::Go, Tone::Video, Tone::Violet, Tone::Danger, Tone::Gold};
  return kRanks[stars >= 1 && stars <= 5 ? stars - 1 : 0];
}

/// The top and bottom of a full-screen backdrop.
struct Sky {
  Color top;
  Color bottom;
};
constexpr Sky kMenuSky{Color::Hex(0x5b3fd6), Color::Hex(0x36a3ee)};
constexpr Sky kRewardSky{Color::Hex(0x35249a), Color::Hex(0x9549d8)};
constexpr Sky kGloomSky{Color::Hex(0x1d1746), Color::Hex(0x62285f)};

// Vary these with Sized, Colored, Aligned and Wrapped. All shrink to fit their box.
constexpr TextStyle kBody{
    .size = 54, .color = kWhite, .outlineColor = kInk, .outline = 0.115f, .drop = 0.06f};
constexpr TextStyle kTitle = kBody.Sized(124).Colored(kGold);
constexpr TextStyle kHeading = kBody.Sized(84);
constexpr TextStyle kButtonText = kBody.Sized(70);
constexpr TextStyle kParagraph = kBody.Wrapped();
constexpr TextStyle kCaption = kBody.Sized(40);
/// Plain ink, for pale cards.
constexpr TextStyle kOnCard{.size = 54, .color = kInk, .wrap = true};

constexpr float kBannerHeight = 150;
/// Between controls and the edge of the safe area.
constexpr float kMargin = 28;
/// The height of a button's lip. Its face is centred half of this above its middle.
constexpr float kLip = 16;
/// Of a dialog's show and hide animations.
constexpr float kPopupSeconds = 0.3f;

/// Gives the run its fonts. Call it once, before any text is measured or drawn.
void UseFonts();

}  // namespace content::theme
