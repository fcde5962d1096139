#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// The phone's vibrator.
class Vibrator {
public:
  virtual ~Vibrator() = default;

  virtual void Vibrate(int64_t milliseconds) = 0;
  /// `pattern` alternates pauses and pulses, in milliseconds. It repeats from the index `repeat`, unless -1.
  virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat) = 0;
  virtual void Cancel() = 0;
};

}  // namespace platform
