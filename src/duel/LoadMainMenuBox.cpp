/*
 * Loads the menu only for a collider tagged as a hip; other things falling in do nothing.
 */
#include "duel/LoadMainMenuBox.h"

#include "data/keys/SceneKeys.h"
#include "data/keys/TagKeys.h"
#include "services/GameManager.h"

void LoadMainMenuBox::OnTriggerEnter(Collider& other) {
  if (other.object().HasTag(TagKeys::Hip)) {
    GameManager::Instance().LoadScene(SceneKeys::MainMenu, true);
  }
}
