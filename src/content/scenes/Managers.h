#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// Places the managers that live for the whole run. Call it first when building the start scene.
void PlaceManagers(engine::SceneObject& root);

}  // namespace content
