#include "content/scenes/MenuScenes.h"

#include "content/kit/Kit.h"
#include "content/scenes/Managers.h"
#include "data/keys/SceneKeys.h"
#include "engine/core/Scenes.h"
#include "meta/screens/SceneEntries.h"
#include "meta/screens/UIFirstScene.h"
#include "meta/tutorial/HandSuggestManager.h"

namespace content {
namespace {

/// A scene that is all interface, whose screens `Entry` opens. A curtain softens the cut into it.
template <class Entry>
void BuildScreenScene(Builder scene) {
  PlacePreviews(scene.object());
  kit::FadeIn(kit::Interface(scene, kit::Over::Nothing).With<Entry>());
}

/// Under the same sky as the hero chooser that leads to it, and it opens at once: a curtain would only show
/// that sky bare for a moment.
void BuildLoading(Builder scene) {
  PlacePreviews(scene.object());
  kit::Interface(scene, kit::Over::Nothing).With<UILoading>();
}

void BuildFirstScene(Builder scene) {
  PlaceManagers(scene.object());
  BuildScreenScene<UIFirstScene>(scene);
}

void BuildMainMenu(Builder scene) {
  scene.Child("Hints").Add<HandSuggestManager>();
  BuildScreenScene<UIMainMenu>(scene);
}

}  // namespace

void RegisterMenuScenes() {
  Scenes::Add(SceneKeys::FirstScene, BuildFirstScene);
  Scenes::Add(SceneKeys::MainMenu, BuildMainMenu);
  Scenes::Add(SceneKeys::Loading, BuildLoading);
}

}  // namespace content
