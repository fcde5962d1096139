#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the game asked of the outside world (sound, vibrator, adverts...), for tests and the test driver.
/// Reached through `Use<CallLog>()`. It keeps nothing unless `isRecording` is set.
class CallLog {
public:
  struct Call {
    std::string service;
    std::string name;
    std::string args;  ///< A JSON object.
  };

  static void Record(std::string_view service, std::string_view name, std::string_view args = "{}");

  bool isRecording = false;
  std::vector<Call> calls;
};

}  // namespace engine
