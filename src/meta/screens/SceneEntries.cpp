/*
 * On its first frame, each behaviour here opens one popup; the loading one lets the loaded scene
 * activate as soon as the popup hands it over.
 */
#include "meta/screens/SceneEntries.h"

#include "meta/screens/PopupGameLoading.h"
#include "meta/screens/PopupMainMenu.h"
#include "services/AudioManager.h"
#include "services/GameManager.h"

void UIMainMenu::OnFirstFrame() {
  PopupMainMenu::Show();
  AudioManager::Instance().PlayMusic_Lobby();
  GameManager::Instance().ShowBanner(AdUnitKeys::bannerID());
}

void UILoading::OnFirstFrame() {
  PopupGameLoading::Show(GameManager::Instance().sceneName,
                         [](SceneLoad& load) { load.allowActivation = true; });
}
