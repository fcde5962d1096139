#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// Registers the six preview rigs under the paths of `ModelUIKeys`.
void RegisterRigs();

/// Gives a scene its `ModelUIManager`, with a list for each rig. Every scene that shows a preview needs it.
void PlacePreviews(engine::SceneObject& scene);

}  // namespace content
