#pragma once

namespace content {

/// The scene "GamePlay".
void RegisterDuelScene();

}  // namespace content
