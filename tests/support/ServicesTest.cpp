/*
 * Tests ask here what the game called, by reading the engine's one call log, which ForgetCalls
 * empties so that later queries see only what came after.
 */
#include "support/ServicesTest.h"

#include "engine/core/CallLog.h"
#include "engine/ui/Inspect.h"
#include "platform/local/AdvertStage.h"
#include "support/Calls.h"

using namespace engine;

void ServicesTest::Relaunch(const platform::LocalServiceOptions& options) {
  serviceOptions = options;
  Restart();
}

platform::ServiceSettings& ServicesTest::Services() {
  return Service<platform::ServiceSettings>();
}

std::vector<std::string> ServicesTest::Calls(std::string_view service) {
  return NamesOfCalls(Use<CallLog>().calls, service);
}

std::vector<std::string> ServicesTest::CallArgs(std::string_view name, std::string_view part) {
  std::vector<std::string> args;
  for (const CallLog::Call& call : Use<CallLog>().calls) {
    if (call.name == name && call.args.find(part) != std::string::npos) {
      args.push_back(call.args);
    }
  }
  return args;
}

void ServicesTest::ForgetCalls() {
  Use<CallLog>().calls.clear();
}

std::string_view ServicesTest::Advert() {
  return Use<platform::AdvertStage>().Showing().value_or("");
}

bool ServicesTest::TapButton(std::string_view handler) {
  for (const inspect::ReachableButton& button : inspect::Buttons()) {
    // When several reachable buttons share a handler, the first in the list is tapped.
    if (button.handler == handler) {
      Tap(button.point);
      return true;
    }
  }
  return false;
}

void ServicesTest::WatchAdvert() {
  // The extra tenth of a second carries the run past the full rewarded length before the close
  // button is looked for. A failed ASSERT returns from this method alone, so the calling test goes
  // on.
  RunSeconds(platform::AdvertStage::kRewardedSeconds + 0.1f);
  ASSERT_TRUE(TapButton("Advert.Close"));
  RunFrames();
}
