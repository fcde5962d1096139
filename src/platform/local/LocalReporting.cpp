/*
 * Answers analytics, attribution, social and review calls from scripts, and writes nearly all of
 * them to the shared journal. Calls that need an answer hand their callback to MainThread with the
 * script's delay. Most settle the outcome when called, but LocalSocial reads it once the delay is
 * over.
 */
#include "platform/local/LocalReporting.h"

#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"

namespace platform {
namespace {

using engine::MainThread;

// Borrows the script and journal rather than the LocalReview that made it, so it may outlive that
// object but not those two.
class LocalReviewClient final : public ReviewClient {
public:
  LocalReviewClient(const ServiceScript& script, Journal& journal) : script(script), journal(journal) {}

  void RequestInfo(std::function<void(ReviewInfo, std::string)> onAnswered) override {
    journal.Record("review", "request");
    // bind_front keeps its own copies of the callback and the answer, so the task does not depend
    // on this client.
    MainThread::PostAfter(script.delay,
                          std::bind_front(onAnswered, ReviewInfo{}, script.Loads() ? "" : "RequestFailed"));
  }

  void Launch(const ReviewInfo&, std::function<void(std::string)> onFinished) override {
    journal.Record("review", "launch");
    MainThread::PostAfter(script.delay, std::bind_front(onFinished, script.Succeeds() ? "" : "LaunchFailed"));
  }

private:
  const ServiceScript& script;
  Journal& journal;
};

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(bool, std::string)> onChecked) {
  // Read once, so the flag and the text always agree.
  const bool available = script.Succeeds();
  MainThread::PostAfter(script.delay,
                        std::bind_front(onChecked, available, available ? "Available" : "Unavailable"));
}

void LocalAnalytics::LogEvent(const std::string& name) {
  // The event's own name becomes the name of the record, with empty arguments.
  journal.Record("analytics", name);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  journal.Record("analytics", "setUserProperty", {{"name", name}, {"value", value}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  // The unit is left out: it belongs to the account.
  journal.Record("attribution", "adRevenue",
                 {{"source", revenue.source == AdRevenue::Source::Mediation ? "mediation" : "appOpen"},
                  {"revenue", revenue.revenue},
                  {"currency", revenue.currency},
                  {"network", revenue.network},
                  {"placement", revenue.placement}});
}

// The callback that would hide the game is never called. onFinished runs after a failure too, so
// the caller must ask IsInitialized how it went.
void LocalSocial::Initialize(std::function<void()> onFinished, std::function<void(bool)>) {
  journal.Record("social", "initialize");
  MainThread::PostAfter(script.delay, [this, onFinished] {
    // Set before the callback, which may ask for it. The task uses `this`, so the service must
    // still exist when the delay ends.
    isInitialized = script.Succeeds();
    onFinished();
  });
}

void LocalSocial::ActivateApp() {
  journal.Record("social", "activateApp");
}

std::shared_ptr<ReviewClient> LocalReview::CreateClient() {
  return std::make_shared<LocalReviewClient>(script, journal);
}

}  // namespace platform
