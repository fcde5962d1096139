#pragma once

#include <string>

#include "engine/core/System.h"
#include "platform/AdAccount.h"

/// The advert units of the mediation service, as the services file gives them.
struct AdUnitKeys {
  static const std::string& bannerID() { return engine::Service<platform::AdAccount>().bannerUnit; }
  static const std::string& interstitialID() {
    return engine::Service<platform::AdAccount>().interstitialUnit;
  }
  static const std::string& rewardedID() { return engine::Service<platform::AdAccount>().rewardedUnit; }
};
