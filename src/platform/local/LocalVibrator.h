#pragma once

#include "platform/Vibrator.h"

namespace platform {

/// A desktop has nothing to shake, so the requests only go to the call log.
class LocalVibrator final : public Vibrator {
public:
  void Vibrate(int64_t milliseconds) override;
  void Vibrate(const std::vector<int64_t>& pattern, int repeat) override;
  void Cancel() override;
};

}  // namespace platform
