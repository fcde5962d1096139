/*
 * Brings together two events that may come in either order: the title screen's callback and the
 * advert's loading. Each sets its own flag and calls `OfferAdvert`, which acts only when both
 * flags are set. When the advert closes, the main menu is loaded. The handlers are added on
 * activation and removed on deactivation, or earlier once they have served.
 */
#include "meta/screens/UIFirstScene.h"

#include "data/keys/SceneKeys.h"
#include "meta/screens/PopupFirstLoading.h"
#include "services/AnalyticsManager.h"
#include "services/AppOpenAdManager.h"
#include "services/GameManager.h"

void UIFirstScene::OnActivate() {
  AppOpenAdManager::Instance().OnAppOpenAdsLoaded.Add(this, &UIFirstScene::OnAppOpenAdsLoaded);
  AppOpenAdManager::Instance().OnAppOpenAdsClosed.Add(this, &UIFirstScene::OnAppOpenAdsClosed);
  AnalyticsManager::Instance().onRemoteConfigLoaded.Add(this, &UIFirstScene::onRemoteConfigLoaded);
}

void UIFirstScene::OnDeactivate() {
  StopListeningToAdvert();
  // May be null, and then there is nothing to unsubscribe from.
  if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Existing()) {
    analytics->onRemoteConfigLoaded.Remove(this, &UIFirstScene::onRemoteConfigLoaded);
  }
}

void UIFirstScene::OnFirstFrame() {
  PopupFirstLoading::Show(
      SceneKeys::MainMenu, [](SceneLoad& load) { load.allowActivation = true; }, WhileAlive([this] {
        isAcceptShowAppOpenAds = true;
        OfferAdvert();
      }));
}

void UIFirstScene::OnAppOpenAdsLoaded() {
  appOpenAdsLoaded = true;
  OfferAdvert();
}

void UIFirstScene::OnAppOpenAdsClosed() {
  // Unsubscribes before the scene change, so that another close event can't load the menu twice.
  StopListeningToAdvert();
  GameManager::Instance().LoadScene(SceneKeys::MainMenu, false);
}

void UIFirstScene::OfferAdvert() {
  if (isAcceptShowAppOpenAds && appOpenAdsLoaded) {
    AppOpenAdManager& adverts = AppOpenAdManager::Instance();
    // Both flags stay set from here on, so a later load event would otherwise offer the advert
    // again.
    adverts.OnAppOpenAdsLoaded.Remove(this, &UIFirstScene::OnAppOpenAdsLoaded);
    adverts.ShowAdIfAvailable();
  }
}

void UIFirstScene::StopListeningToAdvert() {
  if (const Ref<AppOpenAdManager> adverts = AppOpenAdManager::Existing()) {
    adverts->OnAppOpenAdsLoaded.Remove(this, &UIFirstScene::OnAppOpenAdsLoaded);
    adverts->OnAppOpenAdsClosed.Remove(this, &UIFirstScene::OnAppOpenAdsClosed);
  }
}
