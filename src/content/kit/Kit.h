#pragma once

// Ready-made pieces for screens. This header brings in all of them, with the theme, icons and sprites:
//
//     void BuildGift(Builder root, PopupGift& popup) {
//       const Builder panel = kit::Dialog(root, popup, "GIFT", {860, 900});
//       popup.imgItem = kit::PreviewCard(panel, "Item", 300).picture;
//       kit::VideoButton(panel, "Claim", "CLAIM x3").Bottom(70).OnClick<&PopupGift::ButtonClaim>(popup);
//       kit::CloseButton(panel).OnClick<&PopupGift::ButtonClose>(popup);
//     }
//     ...
//     kit::AddPopup(BuildGift);
//
// Lengths are reference pixels. A piece comes centred in its parent at a fitting size: place it with Builder.

#include "content/kit/Buttons.h"
#include "content/kit/Frames.h"
#include "content/kit/Preview.h"
#include "content/kit/Widgets.h"
#include "content/theme/Icons.h"
#include "content/theme/Sprites.h"
#include "content/theme/Theme.h"
