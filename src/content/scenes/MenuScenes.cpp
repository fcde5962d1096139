#include "content/scenes/MenuScenes.h"

#include "content/kit/Kit.h"
#include "content/scenes/Managers.h"
#include "data/keys/SceneKeys.h"
#include "engine/core/Scenes.h"

namespace content {
namespace {

void BuildFirstScene(Builder scene) {
  PlaceManagers(scene.object());
  kit::Interface(scene, kit::Over::Nothing);
}

}  // namespace

void RegisterMenuScenes() {
  Scenes::Add(SceneKeys::FirstScene, BuildFirstScene);
}

}  // namespace content
