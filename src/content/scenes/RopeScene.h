#pragma once

#include "engine/ui/Builder.h"

class GameMode_Spider;

namespace content {

/// Answers the scene's controller, which picks one of its maps when it wakes.
GameMode_Spider& BuildRopeScene(engine::Builder scene);

/// The scene "GamePlay_Spider" and its screen.
void RegisterRopeScene();

}  // namespace content
