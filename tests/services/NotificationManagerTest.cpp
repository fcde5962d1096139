/*
 * Checks the set of notifications scheduled when the player leaves, and that returning or starting
 * again cancels it. The scheduled calls give the exact times and titles, while the file's line
 * count tells how many are still pending, since cancelling empties it. Losing focus and quitting
 * both count as leaving, in either order, without doubling the set.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "services/ManagersTest.h"

using namespace testing;

namespace {

class NotificationManagerTest : public ManagersTest {
protected:
  /// Each as "month-day hour:minute title".
  static std::vector<std::string> Scheduled() {
    std::vector<std::string> lines;
    for (const std::string& text : CallArgs("schedule")) {
      const auto args = nlohmann::json::parse(text);
      // Cuts month to minute out of the timestamp: "2026-02-01T09:00:00" gives "02-01T09:00".
      lines.push_back(args["fireTime"].get<std::string>().substr(5, 11) + " " +
                      args["title"].get<std::string>());
    }
    return lines;
  }

  std::ptrdiff_t LinesInFile() const {
    // A missing file counts as no lines.
    return std::ranges::count(ReadFile(dataFolder.Path() / "notifications.jsonl").value_or(""), '\n');
  }
};

TEST_F(NotificationManagerTest, LeavingOnAWednesdayNightSchedulesTwoWeeks) {
  // The start time is read at launch, hence the Relaunch before Start.
  config.simulatedStart = DateTime::FromLocal({2026, 1, 28, 22});
  Relaunch();
  Start();
  Data().GameInfoPrefs().level = Data().GameInfoPrefs().level_Spider = 6;
  Use<Lifecycle>().SetFocus(false);

  std::vector<std::string> expected;
  for (int day = 1; day <= 11; ++day) {
    // The first of February 2026 is a Sunday, so days 1, 7 and 8 fall on weekends. Eleven days
    // with two each make 22, and the seven below bring the total to 29.
    const bool isWeekend = day == 1 || day == 7 || day == 8;
    for (const char* rest : {isWeekend ? "09:00 Time to Relax!" : "08:00 Have a beautiful day!",
                             isWeekend ? "14:00 Time to Relax!" : "13:00 You have big reward!"}) {
      expected.push_back(fmt::format("02-{:02}T{}", day, rest));
    }
  }
  // These cover the first three days and are scheduled last, and the order is checked. The first
  // comes four hours after leaving at 22:00. The 31st is a Saturday but keeps the weekday hours.
  expected.insert(expected.end(),
                  {"01-29T02:00 Did you Unlock level 6?", "01-29T08:00 You have big reward!",
                   "01-29T13:00 We miss you! 😢", "01-30T08:00 We miss you! 😢", "01-30T13:00 We miss you! 😢",
                   "01-31T08:00 We need you! 😢", "01-31T13:00 We need you! 😢"});
  EXPECT_THAT(Scheduled(), AllOf(SizeIs(29), ElementsAreArray(expected)));
}

TEST_F(NotificationManagerTest, EachAbsenceHasOneSetAndEachReturnOrStartCancelsIt) {
  Start();
  Use<Lifecycle>().SetFocus(false);
  EXPECT_EQ(LinesInFile(), 29);
  Use<Lifecycle>().SetFocus(true);
  EXPECT_EQ(LinesInFile(), 0);

  Data().GameInfoPrefs().level_Spider = 7;
  Use<Lifecycle>().SetFocus(false);
  // Quitting after the focus was already lost must leave 29 lines, not 58.
  Use<Lifecycle>().Quit();
  EXPECT_EQ(LinesInFile(), 29);
  EXPECT_THAT(CallArgs("schedule", "Are you ready?"), SizeIs(1));

  Relaunch();
  Start();
  EXPECT_EQ(LinesInFile(), 0);
  // This time the focus was never lost, so quitting alone has to schedule the set.
  Use<Lifecycle>().Quit();
  EXPECT_EQ(LinesInFile(), 29);
}

TEST_F(NotificationManagerTest, AStartFromANotificationIsReportedAfterThreeSeconds) {
  Services().openedFromNotification = true;
  StartAndSettle();
  EXPECT_THAT(Calls("analytics"), IsEmpty());
  // Brings the time since the start to just over three seconds, one of them spent in
  // StartAndSettle.
  RunSeconds(2.1f);
  EXPECT_THAT(Calls("analytics"), ElementsAre("click_notification"));
}

}  // namespace
