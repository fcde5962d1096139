/*
 * Stands in for an ad network by following scripts from the settings. A load waits for its
 * script's delay and then marks the format and unit as loaded; a show uses up that mark and puts a
 * card on the AdvertStage. Banners instead go through RefreshBanner, which runs after a load and
 * after a change of visibility, in whichever order they come. The listener hears of the outcomes
 * through Emit, from tasks given to MainThread that capture `this`, so this object must outlive
 * them.
 */
#include "platform/local/LocalAdMediation.h"

#include <fmt/core.h>

#include "engine/core/CallLog.h"
#include "engine/core/MainThread.h"
#include "platform/local/AdvertStage.h"

namespace platform {
namespace {

using namespace engine;
using Kind = AdEvent::Kind;

/// Dollars for each impression. Made up, so that revenue records have something to carry.
constexpr double kHouseRevenue = 0.001;

// The names are indexed by the value of the enum, so their order must follow AdFormat's. Index 1
// gives {"format":"interstitial"}.
void Record(std::string_view name, AdFormat format) {
  constexpr const char* kNames[] = {"banner", "interstitial", "rewarded"};
  CallLog::Record("ads", name, fmt::format(R"({{"format":"{}"}})", kNames[static_cast<int>(format)]));
}

}  // namespace

void LocalAdMediation::Initialize(const std::string&, std::function<void()> onInitialized) {
  CallLog::Record("ads", "initialize");
  MainThread::Post(std::move(onInitialized));
}

void LocalAdMediation::CreateBanner(const std::string& unit, Color background) {
  bannerBackground = background;
  Load(AdFormat::Banner, unit);
}

void LocalAdMediation::SetBannerVisible(const std::string& unit, bool visible) {
  Record(visible ? "show" : "hide", AdFormat::Banner);
  // The wish is noted at once, so a load that finishes before the posted refresh already sees it.
  isBannerWanted = visible;
  MainThread::Post([this, unit] { RefreshBanner(unit); });
}

void LocalAdMediation::Load(AdFormat format, const std::string& unit) {
  Record("load", format);
  // The delay is read now but the outcome when the delay is over, so a change of settings in
  // between decides how this load ends.
  MainThread::PostAfter(ScriptOf(format).delay, [this, format, unit] {
    if (!ScriptOf(format).Loads()) {
      return Emit(format, Kind::LoadFailed, unit);
    }
    // The mark is set before Loaded goes out, so a listener that asks IsReady in its handler gets
    // true. Loading the same unit twice leaves one mark, good for one Show.
    loaded.emplace(format, unit);
    Emit(format, Kind::Loaded, unit);
    if (format == AdFormat::Banner) {
      RefreshBanner(unit);
    }
  });
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unit) const {
  return loaded.contains({format, unit});
}

void LocalAdMediation::Show(AdFormat format, const std::string& unit) {
  Record("show", format);
  // The erase comes first, so a loaded advert is used up even when the script makes the show fail.
  // Another Show needs another Load.
  if (loaded.erase({format, unit}) > 0 && ScriptOf(format).Succeeds()) {
    MainThread::Post([this, format, unit] { Present(format, unit); });
  } else {
    MainThread::Post([this, format, unit] { Emit(format, Kind::DisplayFailed, unit); });
  }
}

const ServiceScript& LocalAdMediation::ScriptOf(AdFormat format) const {
  return format == AdFormat::Banner         ? settings.banner
         : format == AdFormat::Interstitial ? settings.interstitial
                                            : settings.rewarded;
}

void LocalAdMediation::Present(AdFormat format, const std::string& unit) {
  const bool isRewarded = format == AdFormat::Rewarded;
  // Runs when the card closes. The reward goes out before Hidden, so a listener knows of it by the
  // time it handles the closing.
  const auto onClosed = [this, format, unit, isRewarded] {
    if (isRewarded) {
      Emit(format, Kind::RewardReceived, unit);
    }
    Emit(format, Kind::Hidden, unit);
  };
  using Card = AdvertStage::Card;
  if (Use<AdvertStage>().ShowCard(isRewarded ? Card::Rewarded : Card::Interstitial, onClosed)) {
    Emit(format, Kind::Displayed, unit);
    Emit(format, Kind::RevenuePaid, unit);
  } else {
    Emit(format, Kind::DisplayFailed, unit);
  }
}

void LocalAdMediation::RefreshBanner(const std::string& unit) {
  // A banner's mark is not erased here, so it can be hidden and shown again without another load.
  // Each refresh that passes this test reports revenue again.
  if (isBannerWanted && IsReady(AdFormat::Banner, unit) && settings.banner.Succeeds()) {
    Use<AdvertStage>().ShowBanner(bannerBackground);
    Emit(AdFormat::Banner, Kind::RevenuePaid, unit);
  } else {
    Use<AdvertStage>().HideBanner();
  }
}

void LocalAdMediation::Emit(AdFormat format, Kind kind, const std::string& unit) const {
  AdEvent event{format, kind, unit};
  if (kind == Kind::RevenuePaid) {
    event.revenue = kHouseRevenue;
    event.network = "house";
  }
  CallIfSet(listener, event);
}

}  // namespace platform
