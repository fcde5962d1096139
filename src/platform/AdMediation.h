#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// Something that happened to the advert of one unit.
struct AdEvent {
  enum class Kind {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    RevenuePaid,
    RewardReceived,  ///< Rewarded videos only.
    Expanded,        ///< Banners only.
    Collapsed,       ///< Banners only.
  };

  AdFormat format = AdFormat::Banner;
  Kind kind = Kind::Loaded;
  std::string unit;
  double revenue = 0;  ///< US dollars. This and the next two come with `RevenuePaid`.
  std::string network = {};
  std::string placement = {};
};

/// Banners, interstitials and rewarded videos. Call it on the main thread; it may answer on any.
class AdMediation {
public:
  virtual ~AdMediation() = default;

  virtual void Initialize(const std::string& key, std::function<void()> onInitialized) = 0;

  /// Names the one receiver of all advert events; an empty one ends the subscription.
  virtual void SetListener(std::function<void(AdEvent)> listener) = 0;

  /// Makes a hidden banner at the bottom centre of the screen.
  virtual void CreateBanner(const std::string& unit, engine::Color background) = 0;
  virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;

  /// These three are for the full-screen formats. A loaded advert can be shown once.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;
};

}  // namespace platform
