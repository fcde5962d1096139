/*
 * Registers for the event while active and, each time it comes, switches the two marks so that
 * just one is set active.
 */
#include "services/LoadingAds.h"

#include "framework/events/GameEvents.h"

void LoadingAds::OnActivate() {
  Server::Get<OnVideoLoaded>().AddListener(this, &LoadingAds::UpdateUI);
}

void LoadingAds::OnDeactivate() {
  Server::Get<OnVideoLoaded>().RemoveListener(this, &LoadingAds::UpdateUI);
}

void LoadingAds::UpdateUI(bool isLoaded) {
  objVideo->SetActive(isLoaded);
  objLoading->SetActive(!isLoaded);
}
