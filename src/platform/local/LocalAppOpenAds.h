#pragma once

#include <utility>

#include "platform/AppOpenAds.h"
#include "platform/local/ServiceSettings.h"

namespace platform {

/// Serves house cards. Only a return from minimised counts as coming to the foreground.
class LocalAppOpenAds final : public AppOpenAds {
public:
  explicit LocalAppOpenAds(const ServiceSettings& settings);

  void Initialize(std::function<void()> onInitialized) override;
  void Load(const std::string& unit, ScreenOrientation orientation, OnLoaded onLoaded) override;
  void SetAppStateListener(std::function<void(AppState)> value) override { listener = std::move(value); }

private:
  const ServiceSettings& settings;
  std::function<void(AppState)> listener;
};

}  // namespace platform
