#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "support/EngineTest.h"

/// Scripts the local services, and looks at what the game asked of them.
class ServicesTest : public EngineTest {
protected:
  using Outcome = platform::ServiceScript::Outcome;

  /// Another run on the same data folder.
  void Relaunch(const platform::LocalServiceOptions& options = {});

  static platform::ServiceSettings& Services();

  /// The names of the calls to a service so far.
  static std::vector<std::string> Calls(std::string_view service);
  /// The arguments, as JSON, of each call of that name that contains `part` in them.
  static std::vector<std::string> CallArgs(std::string_view name, std::string_view part = {});
  static void ForgetCalls();

  /// The kind of the full-screen advert that is up, or an empty text.
  static std::string_view Advert();
  /// Taps the button that is listed under `handler`. False when no touch can reach one.
  bool TapButton(std::string_view handler);
  /// Sits through the advert that is up or on its way, and closes it.
  void WatchAdvert();
};
