#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class AppState { Background = 0, Foreground = 1 };
enum class ScreenOrientation { Portrait = 1, Landscape = 2 };

struct AdValue {
  std::int64_t micros = 0;  ///< Millionths of the currency's unit.
  std::string currency;
};

/// One loaded app-open advert. It can be shown once.
class AppOpenAd {
public:
  struct Handlers {
    std::function<void()> presented;
    std::function<void(std::string reason)> failedToPresent;
    std::function<void()> impressionRecorded;
    std::function<void(std::optional<AdValue>)> paid;
    std::function<void()> dismissed;
  };

  virtual ~AppOpenAd() = default;
  virtual void Show(Handlers handlers) = 0;
};

/// Full-screen adverts for the moment the app opens. Call it on the main thread; it may answer on any.
class AppOpenAds {
public:
  /// Gets the advert, or none and the reason.
  using OnLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, std::string error)>;

  virtual ~AppOpenAds() = default;

  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual void Load(const std::string& unit, ScreenOrientation orientation, OnLoaded onLoaded) = 0;

  /// Names the one receiver of the app's moves to and from the foreground;
  /// an empty one ends the subscription.
  virtual void SetAppStateListener(std::function<void(AppState)> listener) = 0;
};

}  // namespace platform
