/*
 * Names the finishes that the models share, so that one edit here recolours every piece painted
 * with that name. Tinted paints take on the skin's colour, and the rest keep their own. Models
 * derive variants in place, as with kRed.Outlined(0.3f), which leaves the shared constant
 * unchanged.
 */
#pragma once

#include "content/art/kit/Finish.h"

/// The paint box that all the toys share.
namespace content::paint {

/// A hero's main surface and its shades, which take the colour of the skin.
inline constexpr Finish kSkin = Finish(0xffffff).Tinted().Glowing(0.15f);
inline constexpr Finish kSkinDark = Finish(0xb4aac4).Tinted();
// Takes the tint at half strength, so it stays paler than kSkin on the same hero.
inline constexpr Finish kSkinPale = Finish(0xffffff).Tinted(0.5f);

inline constexpr Finish kLine = Finish(0x241b4d).Glowing();
// Built from kLine, so it must come after it and follows any change to its colour.
inline constexpr Finish kScreen = kLine.Glowing(0.3f).Outlined(0);
inline constexpr Finish kGlint = Finish(0xffffff).Glowing();
// The same white as kGlint and kSkin; only the glow and the tint set the three apart.
inline constexpr Finish kSnow = Finish(0xffffff).Glowing(0.35f);
inline constexpr Finish kCream = Finish(0xfff0c8).Glowing(0.4f);
inline constexpr Finish kSteel = 0xcdd7ee;
inline constexpr Finish kIron = 0x4b4775;
inline constexpr Finish kGold = Finish(0xffcc33).Glowing(0.2f);
inline constexpr Finish kOrange = 0xff8a24;
inline constexpr Finish kRed = 0xff3d50;
inline constexpr Finish kPink = 0xff7fb0;
inline constexpr Finish kPurple = 0x8548e0;
inline constexpr Finish kNavy = 0x34479e;
inline constexpr Finish kTeal = 0x19c2b4;
inline constexpr Finish kLeaf = 0x45b84f;
inline constexpr Finish kWood = 0x96592f;
inline constexpr Finish kPeach = 0xffc9a0;
inline constexpr Finish kNeon = Finish(0x62f6ff).Glowing();
inline constexpr Finish kEmberGlow = Finish(0xff6a1f).Glowing(0.9f);
inline constexpr Finish kCandle = Finish(0xffe95c).Glowing();

}  // namespace content::paint
