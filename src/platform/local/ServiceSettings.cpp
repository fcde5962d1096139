/*
 * Lays a JSON file over the settings in force. Overlay reads and parses the file, Merged applies
 * its members to a copy, and the copy replaces the settings once every member has been accepted. A
 * member that is absent keeps its value, so files can be laid one over another. A wrong value
 * throws BadMember, which Overlay turns into a warning, and the whole file is then ignored.
 */
#include "platform/local/ServiceSettings.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"

namespace platform {
namespace {

using nlohmann::json;

/// Its message names a member and never quotes the file, which holds keys.
struct BadMember : std::runtime_error {
  explicit BadMember(const std::string& name) : std::runtime_error("\"" + name + "\" has a wrong value") {}
};

template <class T>
void Read(const json& object, const std::string& name, T& field) {
  // A missing member gives back the field's present value. One of the wrong type makes the library
  // throw, and that becomes a BadMember carrying just the name.
  try {
    field = object.value(name, field);
  } catch (const json::exception&) {
    throw BadMember(name);
  }
}

// A missing section reads as an empty object, so the reads that follow change nothing. One that is
// present but not an object is an error.
json Section(const json& object, const std::string& name) {
  json section = object.value(name, json::object());
  if (!section.is_object()) {
    throw BadMember(name);
  }
  return section;
}

/// JSON cannot spell every number, so one may also be given as a text.
double ToNumber(const std::string& name, const json& value) {
  if (value.is_number()) {
    return value.get<double>();
  }
  // An empty text has to be refused here: strtod would read nothing from it and stop at its end,
  // which the test below would accept as 0.
  if (const auto* text = value.get_ptr<const std::string*>(); text && !text->empty()) {
    char* end = nullptr;
    const double number = std::strtod(text->c_str(), &end);
    // The whole text must be used up, so "1.5" and "inf" pass but "1.5x" does not.
    if (end == text->c_str() + text->size()) {
      return number;
    }
  }
  throw BadMember(name);
}

void ReadScript(const json& services, const std::string& name, ServiceScript& script) {
  const json entry = Section(services, name);
  if (entry.contains("delay")) {
    constexpr double kLongestDelay = 86400;
    const double delay = ToNumber("delay", entry["delay"]);
    // Limits the delay to between 0 and a day. A delay of -5 gives 0, and so does "nan", since it
    // fails the comparison; "inf" gives 86400.
    script.delay = delay > 0 ? static_cast<float>(std::min(delay, kLongestDelay)) : 0;
  }
  // Without an outcome the script keeps the one it had. An unknown word is refused rather than
  // taken for a success.
  if (entry.contains("outcome")) {
    if (entry["outcome"] == "succeed") {
      script.outcome = ServiceScript::Outcome::Succeed;
    } else if (entry["outcome"] == "failToLoad") {
      script.outcome = ServiceScript::Outcome::FailToLoad;
    } else if (entry["outcome"] == "failToShow") {
      script.outcome = ServiceScript::Outcome::FailToShow;
    } else {
      throw BadMember("outcome");
    }
  }
}

// Takes the settings by value, so a member that throws halfway through leaves the caller's
// settings untouched.
ServiceSettings Merged(ServiceSettings settings, const json& root) {
  const json account = Section(root, "account");
  Read(account, "mediationKey", settings.account.mediationKey);
  Read(account, "secondNetworkKey", settings.account.secondNetworkKey);
  Read(account, "bannerUnit", settings.account.bannerUnit);
  Read(account, "interstitialUnit", settings.account.interstitialUnit);
  Read(account, "rewardedUnit", settings.account.rewardedUnit);
  Read(account, "appOpenUnits", settings.account.appOpenUnits);

  if (root.contains("remoteValues")) {
    const json values = Section(root, "remoteValues");
    // The values are replaced as a set, not merged. If a and b are in force and the file gives
    // just a, then b is gone. An empty object removes them all.
    settings.remoteValues.clear();
    for (const auto& [key, value] : values.items()) {
      settings.remoteValues[key] = ToNumber(key, value);
    }
  }

  const json services = Section(root, "services");
  ReadScript(services, "banner", settings.banner);
  ReadScript(services, "interstitial", settings.interstitial);
  ReadScript(services, "rewarded", settings.rewarded);
  ReadScript(services, "appOpen", settings.appOpen);
  ReadScript(services, "analytics", settings.analytics);
  ReadScript(services, "remoteConfig", settings.remoteConfig);
  ReadScript(services, "review", settings.review);
  ReadScript(services, "social", settings.social);

  // Read as a double and converted by Saturate, so the JSON library does not cast the number
  // straight to the field's type. Unlike a delay, it cannot be given as text.
  double tiers = settings.unfilledAppOpenTiers;
  Read(root, "unfilledAppOpenTiers", tiers);
  settings.unfilledAppOpenTiers = engine::Saturate(tiers);
  Read(root, "openedFromNotification", settings.openedFromNotification);
  return settings;
}

}  // namespace

void ServiceSettings::Overlay(const std::filesystem::path& file) {
  // Every early return below goes through this, so a rejected file costs one warning and changes
  // nothing.
  const auto ignore = [&](std::string_view reason) {
    engine::Log::Warning("The services file {} is ignored: {}", file.string(), reason);
  };
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) {
    return ignore("it is missing or unreadable, or it is not a plain file of at most 256 MiB");
  }
  const json root = engine::ParseJson(*text);
  if (root.is_discarded()) {
    return ignore(fmt::format("it is not JSON, nests more than {} levels deep or holds more than {} values",
                              engine::kDeepestJson, engine::kMostJsonValues));
  }
  if (!root.is_object()) {
    return ignore("it is not a JSON object");
  }
  // The assignment happens after Merged has returned, so a BadMember leaves the earlier settings
  // whole.
  try {
    *this = Merged(*this, root);
  } catch (const BadMember& fault) {
    ignore(fault.what());
  }
}

}  // namespace platform
