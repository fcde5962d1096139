#pragma once

#include "engine/paint/Sprite.h"

/// Square pictures with an ink outline, sharp at any size. Their natural size is 128 reference pixels.
namespace content::icons {

using engine::SpritePtr;

// White marks for the faces of buttons.
SpritePtr Home();
SpritePtr Speaker(bool on);
SpritePtr Vibration(bool on);
SpritePtr Gear();
SpritePtr Plus();
SpritePtr Close();
SpritePtr Tick();
SpritePtr Arrow();  ///< Points right.
SpritePtr Video();
SpritePtr Spinner();  ///< To be turned clockwise.

// Things.
SpritePtr Coin();
SpritePtr Star();
SpritePtr EmptyStar();
SpritePtr Lock();
SpritePtr Hand();  ///< Points up and a little to the left.
/// Where the hand's finger ends, as a share of its picture from the bottom left: the pivot to give it.
constexpr engine::Vec2 kFingertip{0.3f, 0.93f};
SpritePtr Stone();
SpritePtr Clock();
SpritePtr Gift();
SpritePtr Heart();
SpritePtr Skull();
SpritePtr QuestionBox();
SpritePtr Crate();

// Fighting.
SpritePtr Attack();  ///< A lightning bolt.
SpritePtr Gloves();
SpritePtr Sword();
SpritePtr Shield();
SpritePtr Chicken();

}  // namespace content::icons
