#pragma once

namespace content {

/// The scene "GamePlay_Spider" and its screen.
void RegisterRopeScene();

}  // namespace content
