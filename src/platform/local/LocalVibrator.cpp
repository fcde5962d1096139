/*
 * Records vibration requests as JSON in the call log and does nothing else with them.
 */
#include "platform/local/LocalVibrator.h"

#include <fmt/format.h>

#include "engine/core/CallLog.h"

namespace platform {

using engine::CallLog;

void LocalVibrator::Vibrate(int64_t milliseconds) {
  CallLog::Record("vibrator", "vibrate", fmt::format(R"({{"milliseconds":{}}})", milliseconds));
}

// A pattern of 0 and 100 with a repeat of -1 is logged as {"pattern":[0,100],"repeat":-1}. An
// empty pattern gives [].
void LocalVibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  CallLog::Record("vibrator", "vibrate",
                  fmt::format(R"({{"pattern":[{}],"repeat":{}}})", fmt::join(pattern, ","), repeat));
}

void LocalVibrator::Cancel() {
  CallLog::Record("vibrator", "cancel");
}

}  // namespace platform
