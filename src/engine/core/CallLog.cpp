/*
 * Appends copies of a call's texts to the shared log, or drops them while recording is off.
 */
#include "engine/core/CallLog.h"

#include "engine/core/System.h"

namespace engine {

void CallLog::Record(std::string_view service, std::string_view name, std::string_view args) {
  CallLog& log = Use<CallLog>();
  if (log.isRecording) {
    log.calls.push_back({std::string(service), std::string(name), std::string(args)});
  }
}

}  // namespace engine
