/*
 * Creation activates the service if it is already initialised, and otherwise initialises it and
 * leaves the activation to `InitCallback`. Both callbacks go through `OnMainThread`, so they are
 * dropped once the manager is gone.
 */
#include "services/SocialManager.h"

#include "platform/Social.h"
#include "services/OnMainThread.h"

using platform::Social;

void SocialManager::OnCreate() {
  SingletonDontDestroy::OnCreate();
  InstantiateSocial();
}

void SocialManager::InstantiateSocial() {
  Social& social = Service<Social>();
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    social.Initialize(OnMainThread(this, &SocialManager::InitCallback),
                      OnMainThread(this, &SocialManager::OnHideGame));
  }
}

void SocialManager::InitCallback() {
  Social& social = Service<Social>();
  // The callback brings no result, so the outcome is read from the service.
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    Log::Warning("The social service failed to initialise");
  }
}

void SocialManager::OnHideGame(bool isGameShown) {
  Time::SetScale(isGameShown ? 1 : 0);
}
