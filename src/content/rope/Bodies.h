#pragma once

#include "engine/core/Template.h"

class PlayerSpider;

/// All that lives in a rope level. Everything stands in the plane z = 0, with its origin in its middle.
namespace content::rope {

/// How far above a floor the middle of each thing rests. A figure is about 1.9 tall, and round to the walls.
inline constexpr float kFigureRadius = 0.85f;
inline constexpr float kBoxHalfSize = 0.5f;
inline constexpr float kBombRadius = 0.5f;
inline constexpr float kCannonHalfHeight = 0.7f;

/// The chosen hero with its rope. The scene needs a `GameInput` and a main camera.
PlayerSpider& AddHero(engine::SceneObject& parent);

// For a level to spawn and bind. Enemies and allies fall until they stand; a cannon stays where it is put.
engine::Template EnemyTemplate();
engine::Template AllyTemplate();
engine::Template CannonTemplate();

// For a map to place. A box falls; bombs and saws stay where they are put, also in the air or half in a wall.
engine::SceneObject& AddBox(engine::SceneObject& parent, engine::Vec2 at);
engine::SceneObject& AddBomb(engine::SceneObject& parent, engine::Vec2 at);
engine::SceneObject& AddSaw(engine::SceneObject& parent, engine::Vec2 at, float radius = 1);

}  // namespace content::rope
