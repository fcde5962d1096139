/*
 * Checks how the player's records react to being loaded from JSON text and to being changed: the
 * turn of a day, the rating offer, gold, the booster's time, advert cool-downs and values out of
 * range. Tests that need a certain saved state hand it to StartFrom and read the records back
 * through Data(), while the others change the live records directly. Time is moved by
 * config.simulatedStart, Clock().Advance or Relaunch, so results depend on the simulated clock.
 */
#include <climits>

#include <nlohmann/json.hpp>

#include "data/DataTest.h"
#include "engine/core/CallLog.h"
#include "framework/events/GameEvents.h"
#include "services/AdMediationManager.h"

using namespace std::chrono_literals;

namespace {

using RecordsTest = DataTest;

TEST_F(RecordsTest, ANewDayCountsOnceAndClearsTheDailyFlags) {
  // The date decides, not the hours between: 0:01 to 23:59 on 5 January is one day, but 23:59 to
  // the next midnight is a new one. 20 January to 5 February is new although the day number falls.
  // Going back counts as new across a month (5 February to 20 January) but not within one (6 to 5
  // January).
  const struct {
    CivilTime stored, now;
    bool isNewDay;
  } cases[] = {{{2026, 1, 5, 0, 1}, {2026, 1, 5, 23, 59}, false},
               {{2026, 1, 5, 23, 59}, {2026, 1, 6}, true},
               {{2026, 1, 5}, {2026, 1, 12}, true},
               {{2025, 12, 31}, {2026, 1, 1}, true},
               {{2026, 1, 20}, {2026, 2, 5}, true},
               {{2026, 2, 5}, {2026, 1, 20}, true},
               {{2026, 1, 6}, {2026, 1, 5}, false}};
  for (const auto& [stored, now, isNewDay] : cases) {
    SCOPED_TRACE(fmt::format("{}/{} to {}/{}", stored.day, stored.month, now.day, now.month));
    // Set before StartFrom, so that the records are loaded with the clock already at `now`.
    config.simulatedStart = DateTime::FromLocal(now);
    StartFrom(fmt::format(
        R"({{"DayPrefs":{{"firstTimeOpenApp":{},"day":3}},"GameInfoPrefs":{{"isShowRating":true}}}})",
        PackedTime::From(DateTime::FromLocal(stored)).bits));
    // A gap adds one day however long it is: 5 to 12 January still takes 3 to 4.
    EXPECT_EQ(Data().DayPrefs().day, isNewDay ? 4 : 3);
    EXPECT_EQ(Data().DayPrefs().firstTimeOpenApp.ToDateTime(), DateTime::FromLocal(isNewDay ? now : stored));
    EXPECT_EQ(Data().GameInfoPrefs().isShowRating, !isNewDay);
  }
}

TEST_F(RecordsTest, RatingIsOfferedOnceFromLevelFiveOfTheFirstDay) {
  GameInfoPrefs& info = Data().GameInfoPrefs();
  info.level = 4;
  EXPECT_FALSE(info.IsShowRating());
  // The sum is 5 after this step, as the next call logs 5 for the value before its rise, and no
  // offer is made yet. At 6 it is.
  info.NextLevel(ModeType::Spider);
  EXPECT_FALSE(info.IsShowRating());
  info.NextLevel(ModeType::Ragdoll);
  EXPECT_EQ(info.LevelSum(), 6);
  EXPECT_EQ(Use<CallLog>().calls.back().args, R"({"name":"level","value":"5"})") << "the sum before the rise";
  // The question uses up its own answer: after one true the next call returns false.
  EXPECT_TRUE(info.IsShowRating());
  EXPECT_FALSE(info.IsShowRating());
  // A day later isShowRating is reset, as the first test shows, yet no offer follows, because the
  // offer belongs to the first day.
  Relaunch(24h);
  EXPECT_FALSE(Data().GameInfoPrefs().IsShowRating());
}

TEST_F(RecordsTest, GoldAnnouncesEachChangeAndSaturates) {
  struct Listener : Behaviour {
    void Hear(int gold) { totals.push_back(gold); }
    std::vector<int> totals;
  }& listener = Make<Listener>();
  Server::Get<OnGoldChanged>().AddListener(&listener, &Listener::Hear);

  GameCurrencyPrefs& currency = Data().GameCurrencyPrefs();
  currency.AddGold(0);
  currency.AddGold(80);
  // A sum that cannot be paid in full is refused whole: the gold stays at 80, which is why the
  // next call succeeds.
  EXPECT_FALSE(currency.SubGold(81));
  EXPECT_TRUE(currency.SubGold(80));
  currency.AddGold(INT_MAX);
  currency.AddGold(80);
  // Adding 0 is announced too, the refused 81 is not, and adding 80 to a full INT_MAX leaves it
  // there but announces it again.
  EXPECT_EQ(listener.totals, (std::vector{0, 80, 0, INT_MAX, INT_MAX}));
}

TEST_F(RecordsTest, TheBoosterExtendsFromItsEndOrFromNow) {
  StoneLuckyPrefs& stone = Data().StoneLuckyPrefs();
  Data().TutorialPrefs().curState = TutState::Done;
  Materials().UnlockSlot4();
  Clock().Advance(1h);
  EXPECT_EQ(stone.GetTimeLucky(), -3600);

  // The booster has run out, so its time counts from now. Counted from the old end, 600 seconds
  // would still lie 3000 in the past.
  stone.SetTimeEnd(600);
  EXPECT_EQ(stone.maxSecs, 600);
  EXPECT_FALSE(Materials().Slot4Unlocked());
  Clock().Advance(500s);
  // 100 of the 600 seconds are left, and the new 600 are added to them, which makes 700.
  stone.SetTimeEnd(600);
  EXPECT_EQ(stone.maxSecs, 700);
  // At exactly the end moment the booster no longer counts as available.
  Clock().Advance(700s);
  EXPECT_FALSE(stone.IsStoneLuckyAvailable());
}

TEST_F(RecordsTest, StoredCoolDownsReachTheAdvertManager) {
  StartFrom(R"({"RemotePrefs":{"time_delay_show_interstitial":9,"time_delay_show_interstitial_merge":-5,
    "time_delay_show_interstitial_win_lose":4}})");
  EXPECT_EQ(AdMediationManager::Instance().maxTimeShowPopup, 9);
  // The stored -5 is not passed on, and 30 stands in its place.
  EXPECT_EQ(AdMediationManager::Instance().maxTimeShowPopupMerge, 30);
  EXPECT_EQ(AdMediationManager::Instance().maxTimeShowPopupWinLose, 4);
}

TEST_F(RecordsTest, ValuesThatCannotBeAreRepairedToTheNearestThatCan) {
  MergeStarters();  // The entry at 11.
  // Taken after the merge, since the cases for index 11 need that entry. Every case changes one
  // field in a fresh copy of this text.
  const nlohmann::json good = nlohmann::json::parse(Data().StoredText());
  // The nearest possible value depends on the entry: mergeRate goes to 30 in entry 0 and to 20 in
  // entry 1, whether stored too high or too low. The merged entry must have a number of 1 and 1 to
  // 5 stars, so 0 becomes 1 and 9 becomes 5. Volumes end between 0 and 1.
  const struct {
    const char* pointer;
    nlohmann::json stored, repaired;
  } cases[] = {
      {"/GameCurrencyPrefs/gold", -5, 0},
      {"/GameMaterials/levelAtk", -1, 0},
      {"/GameMaterials/levelHp", -5, 0},
      {"/GameMaterials/levelAtk_Spider", INT_MIN, 0},
      {"/GameMaterials/levelHP_Spider", -2, 0},
      {"/GameMaterials/countTimesMergeFail", -3, 0},
      {"/GameMaterials/lstMaterialPrefs/0/number", -4, 0},
      {"/GameMaterials/lstMaterialPrefs/0/mergeRate", 99, 30},
      {"/GameMaterials/lstMaterialPrefs/1/mergeRate", -7, 20},
      {"/GameMaterials/lstMaterialPrefs/0/starNumber", 3, 0},
      {"/GameMaterials/lstMaterialPrefs/0/heroPrefs/atk", 5, 0},
      {"/GameMaterials/lstMaterialPrefs/0/heroPrefs/hp", -5, 0},
      {"/GameMaterials/lstMaterialPrefs/11/number", 0, 1},
      {"/GameMaterials/lstMaterialPrefs/11/number", 4, 1},
      {"/GameMaterials/lstMaterialPrefs/11/starNumber", 0, 1},
      {"/GameMaterials/lstMaterialPrefs/11/starNumber", 9, 5},
      {"/GameMaterials/lstMaterialPrefs/11/heroPrefs/hp", INT_MIN, 20},
      {"/GameMaterials/lstMaterialPrefs/11/heroPrefs/atk", -1, 6},
      {"/GameInfoPrefs/countWinShowRate", -1, 0},
      {"/GameInfoPrefs/numberMerge", -1, 0},
      {"/GameInfoPrefs/numberLoseRagdoll", -2, 0},
      {"/GameInfoPrefs/numberLoseSpider", -3, 0},
      {"/GameInfoPrefs/numberVideoWatched", INT_MIN, 0},
      {"/GameInfoPrefs/mapID_Spider", -7, -1},
      {"/DayPrefs/day", -3, 0},
      {"/AudioPrefs/music", -1, 0.0},
      {"/AudioPrefs/sound", 7, 1.0},
      {"/StoneLuckyPrefs/maxSecs", -9, 0},
  };
  for (const auto& [pointer, stored, repaired] : cases) {
    SCOPED_TRACE(pointer);
    nlohmann::json state = good;
    state[nlohmann::json::json_pointer(pointer)] = stored;
    // Logged gives a running total, so the difference shows that this load reported one repair.
    const int before = Logged("cannot be");
    StartFrom(state.dump());
    EXPECT_EQ(nlohmann::json::parse(Data().StoredText())[nlohmann::json::json_pointer(pointer)], repaired);
    EXPECT_EQ(Logged("cannot be"), before + 1);
  }

  // What the game reaches stays as it is.
  StartFrom(good.dump());
  EXPECT_EQ(nlohmann::json::parse(Data().StoredText()), good);
  // The cases account for one line each, so an equal total means that loading the good state
  // reported nothing.
  EXPECT_EQ(Logged("cannot be"), std::ssize(cases));
}

}  // namespace
