/*
 * Declares four services that borrow one journal, and scripts for those that have an answer to
 * give. Both are held by reference, so they must outlive the services, and a script changed later
 * affects the calls that follow.
 */
#pragma once

// The services that only hear from the game. They answer as scripted and write what they hear to a journal.

#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Review.h"
#include "platform/Social.h"
#include "platform/local/Journal.h"
#include "platform/local/ServiceSettings.h"

namespace platform {

// Events and user properties are journaled, but the dependency check is answered without an entry.
class LocalAnalytics final : public Analytics {
public:
  LocalAnalytics(const ServiceScript& script, Journal& journal) : script(script), journal(journal) {}

  void CheckDependencies(std::function<void(bool, std::string)> onChecked) override;
  void LogEvent(const std::string& name) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

private:
  const ServiceScript& script;
  Journal& journal;
};

// Takes no script, because tracking revenue returns nothing and has no callback.
class LocalAttribution final : public Attribution {
public:
  explicit LocalAttribution(Journal& journal) : journal(journal) {}

  void TrackAdRevenue(const AdRevenue& revenue) override;

private:
  Journal& journal;
};

class LocalSocial final : public Social {
public:
  LocalSocial(const ServiceScript& script, Journal& journal) : script(script), journal(journal) {}

  bool IsInitialized() const override { return isInitialized; }
  void Initialize(std::function<void()> onFinished, std::function<void(bool)> onHideGame) override;
  void ActivateApp() override;

private:
  const ServiceScript& script;
  Journal& journal;
  // False until Initialize has waited out its delay, and after it if the script fails. A later
  // Initialize sets it anew.
  bool isInitialized = false;
};

// Each call to CreateClient makes a new client, which keeps no state of its own between requesting
// and launching.
class LocalReview final : public Review {
public:
  LocalReview(const ServiceScript& script, Journal& journal) : script(script), journal(journal) {}

  std::shared_ptr<ReviewClient> CreateClient() override;

private:
  const ServiceScript& script;
  Journal& journal;
};

}  // namespace platform
