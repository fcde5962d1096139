#pragma once

#include "framework/Prelude.h"

/// Opens the title screen, and offers the app-open advert once that is loaded and the screen's bar is full.
class UIFirstScene : public Behaviour {
private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

  void OnAppOpenAdsLoaded();
  void OnAppOpenAdsClosed();
  void onRemoteConfigLoaded() {}
  void OfferAdvert();
  void StopListeningToAdvert();

  bool isAcceptShowAppOpenAds = false;  ///< The bar is full.
  bool appOpenAdsLoaded = false;
};
