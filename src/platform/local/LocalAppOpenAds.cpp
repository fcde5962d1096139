/*
 * Serves app-open adverts as scripted. Load turns the unit into its place in the account's list,
 * waits for the delay, and hands over either a HouseAppOpenAd or an error text. The advert then
 * shows one card and reports through the handlers given to its Show. Separately, the constructor
 * subscribes to the engine's lifecycle and passes changes on to the app state listener.
 */
#include "platform/local/LocalAppOpenAds.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/CallLog.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainThread.h"
#include "platform/local/AdvertStage.h"

namespace platform {
namespace {

using namespace engine;

class HouseAppOpenAd final : public AppOpenAd {
public:
  explicit HouseAppOpenAd(const ServiceScript& script) : script(script) {}

  void Show(Handlers handlers) override {
    // An advert shows once. A second call returns here without calling any handler.
    if (std::exchange(isSpent, true)) {
      return;
    }
    CallLog::Record("ads", "show", R"({"format":"appOpen"})");
    // The outcome is settled now, and the handlers are copied into the task, so the task does not
    // need the advert to be alive when it runs.
    MainThread::Post([handlers, succeeds = script.Succeeds()] {
      if (!succeeds || !Use<AdvertStage>().ShowCard(AdvertStage::Card::AppOpen, handlers.dismissed)) {
        return handlers.failedToPresent("The card cannot be shown");
      }
      handlers.presented();
      handlers.impressionRecorded();
      handlers.paid(AdValue{1000, "USD"});
    });
  }

private:
  const ServiceScript& script;
  bool isSpent = false;
};

}  // namespace

LocalAppOpenAds::LocalAppOpenAds(const ServiceSettings& settings) : settings(settings) {
  Use<Lifecycle>().onForeground.Add([this](bool isInFront) {
    CallIfSet(listener, isInFront ? AppState::Foreground : AppState::Background);
  });
}

void LocalAppOpenAds::Initialize(std::function<void()> onInitialized) {
  CallLog::Record("ads", "initialize", R"({"format":"appOpen"})");
  MainThread::Post(std::move(onInitialized));
}

void LocalAppOpenAds::Load(const std::string& unit, ScreenOrientation, OnLoaded onLoaded) {
  const std::vector<std::string>& units = settings.account.appOpenUnits;
  // A unit's tier is its index in the list; one that is not listed gets the length of the list.
  const std::ptrdiff_t tier = std::ranges::find(units, unit) - units.begin();
  CallLog::Record("ads", "load", fmt::format(R"({{"format":"appOpen","tier":{}}})", tier));
  MainThread::PostAfter(settings.appOpen.delay, [this, tier, onLoaded] {
    // Tiers below the setting find no advert. With three units and a setting of 1, tier 0 gets "No
    // fill" while tiers 1 and 2 load.
    if (settings.appOpen.Loads() && tier >= settings.unfilledAppOpenTiers) {
      onLoaded(std::make_shared<HouseAppOpenAd>(settings.appOpen), {});
    } else {
      onLoaded(nullptr, "No fill");
    }
  });
}

}  // namespace platform
