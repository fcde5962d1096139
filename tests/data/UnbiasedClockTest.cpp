/*
 * Checks that elapsed time follows the time since boot, not the device's clock, and carries over
 * from run to run. StartRun quits so that the old run can save, then sets the boot and both clocks
 * before UnbiasedClock is asked.
 */
#include "data/DataTest.h"
#include "data/UnbiasedClock.h"

using namespace std::chrono_literals;

namespace {

class UnbiasedClockTest : public DataTest {
protected:
  TimeSpan Elapsed() const { return UnbiasedClock::Instance().Now() - start; }

  /// Quits, and starts a run in which the device's clock reads that far from the first start.
  void StartRun(const char* bootId, TimeSpan sinceBoot, TimeSpan deviceClock) {
    Use<Lifecycle>().Quit();
    Restart();
    Clock().bootId = bootId;
    Clock().sinceBoot = sinceBoot;
    Clock().now = start + deviceClock;
  }

  const DateTime start = Clock().Now();
};

TEST_F(UnbiasedClockTest, IgnoresTheDeviceClockWithinABoot) {
  StartRun("first", 5min, 0s);
  EXPECT_EQ(Elapsed(), 0s);
  Clock().now = start + 48h;
  Clock().Advance(10s);
  EXPECT_EQ(Elapsed(), 10s);

  StartRun("first", 65min, 240h);
  // The same boot went from 5 to 65 minutes, so one hour passed, whatever the device says.
  EXPECT_EQ(Elapsed(), 1h);
  EXPECT_EQ(Data().GetTimeNow(), start + 1h);
  Data().isTestTime = true;
  EXPECT_EQ(Data().GetTimeNow(), start + 240h);
}

TEST_F(UnbiasedClockTest, KeepsItsOffsetAcrossARebootAndNeverRunsBackward) {
  StartRun("first", 5min, 0s);
  EXPECT_EQ(Elapsed(), 0s);
  Clock().now = start + 48h;

  // After a reboot only the device's clock can tell: 50h - 48h gives 2h.
  StartRun("second", 1min, 50h);
  EXPECT_EQ(Elapsed(), 2h);

  StartRun("third", 1min, -100h);
  EXPECT_EQ(Elapsed(), 2h);
  Clock().Advance(1h);
  EXPECT_EQ(Elapsed(), 3h);
}

}  // namespace
