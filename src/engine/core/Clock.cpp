/*
 * Reads the system's clocks, or moves a simulated time of day and time since boot forward
 * together, by each frame's real length.
 */
#include "engine/core/Clock.h"

#include <ctime>

#include "engine/core/Files.h"

namespace engine {
namespace {

TimeSpan Read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  // A tick is 100 ns, so 1,234 ns become 12 ticks.
  return std::chrono::seconds(time.tv_sec) + TimeSpan(time.tv_nsec / 100);
}

}  // namespace

DateTime DeviceClock::Now() const {
  return DateTime::FromUnixTime(Read(CLOCK_REALTIME));
}

TimeSpan DeviceClock::SinceBoot() const {
  return Read(CLOCK_BOOTTIME);
}

std::string DeviceClock::BootId() const {
  const std::string id = ReadFile("/proc/sys/kernel/random/boot_id").value_or("");
  // Without a newline, `find` gives npos and the whole text is kept.
  return id.substr(0, id.find('\n'));
}

void SimulatedClock::Advance(TimeSpan span) {
  now = now + span;
  sinceBoot += span;
}

void SimulatedClock::BeginFrame(float realDelta) {
  Advance(std::chrono::round<TimeSpan>(std::chrono::duration<double>(realDelta)));
}

}  // namespace engine
