/*
 * Builds the settings and then registers an implementation for each platform interface with the
 * engine. The order matters: the settings come first, because most services take a reference to
 * them or to a script within them, and the journal comes before the services that write to it.
 */
#include "platform/local/LocalServices.h"

#include "engine/core/Engine.h"
#include "platform/local/CurlHttp.h"
#include "platform/local/FileRecordStore.h"
#include "platform/local/LocalAdMediation.h"
#include "platform/local/LocalAppOpenAds.h"
#include "platform/local/LocalBrowser.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalReporting.h"
#include "platform/local/LocalVibrator.h"

namespace platform {

using namespace engine;

ServiceSettings& InstallLocalServices(const LocalServiceOptions& options) {
  const EngineConfig& config = Engine::Config();
  auto& settings = Provide<ServiceSettings>();
  // The shipped file is read first and the caller's second, so a member given in both takes the
  // caller's value. A file that cannot be used is skipped with a warning.
  settings.Overlay(config.assetsFolder / "services.json");
  if (!options.servicesFile.empty()) {
    settings.Overlay(options.servicesFile);
  }

  // One journal serves attribution, analytics, review and social, so their entries appear in the
  // order of the calls.
  auto& journal = Provide<Journal>(config.dataFolder / "analytics.jsonl");
  // Made from the account as both files have left it, so it must come after them.
  Provide<AdAccount>(settings.account);
  Provide<AdMediation, LocalAdMediation>(settings);
  Provide<AppOpenAds, LocalAppOpenAds>(settings);
  Provide<Attribution, LocalAttribution>(journal);
  Provide<Analytics, LocalAnalytics>(settings.analytics, journal);
  // The overrides are passed apart from the settings, which keeps them out of the stored remote
  // values.
  Provide<RemoteConfig, LocalRemoteConfig>(settings, options.remoteOverrides,
                                           config.dataFolder / "remote-values.json");
  Provide<Review, LocalReview>(settings.review, journal);
  Provide<Social, LocalSocial>(settings.social, journal);
  Provide<Notifications, LocalNotifications>(settings, config.dataFolder / "notifications.jsonl");
  // Nobody is watching a simulated run.
  Provide<Browser, LocalBrowser>(config.simulatedStart ? "" : "xdg-open");
  Provide<Vibrator, LocalVibrator>();
  Provide<RecordStore, FileRecordStore>(config.dataFolder);
  Provide<Http, CurlHttp>();
  return settings;
}

}  // namespace platform
