/*
 * Checks what the game writes as its save and what it makes of a save that comes back damaged. The
 * damage cases put a known state into the settings file and its backup, spoil one or both on disk,
 * start again and compare a short summary of what loaded. Depending on the case they also look for
 * a warning that names the damage and for a kept copy of the damaged text. The state loads when it
 * is first touched, so a test reads it before it looks at warnings or kept copies.
 */
#include <functional>
#include <list>

#include <gmock/gmock.h>

#include "data/DataTest.h"
#include "data/save/SaveFormat.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Sets the process's time zone while it lives.
class TimeZone {
public:
  explicit TimeZone(const char* rule) {
    // The old value is copied before setenv runs, since that call may invalidate the pointer that
    // getenv gave.
    if (const char* current = std::getenv("TZ")) {
      before = current;
    }
    setenv("TZ", rule, 1);
    // The C library takes up a changed TZ on tzset, so local times follow the new rule from here
    // on.
    tzset();
  }
  ~TimeZone() {
    // A variable that was not set before is removed again; an empty TZ would mean UTC, not the
    // system's own zone.
    before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

private:
  std::optional<std::string> before;
};

/// Saves as the data folder holds them: the settings file, its backup and the copies kept aside.
class DataManagerTest : public DataTest {
protected:
  DataManagerTest() {
    // A line logged at the Exception level fails whichever test is running, so a load that
    // survives only by catching an error noisily does not pass. Warnings go into a list of their
    // own for Warned, and every line still reaches `logLines`.
    Log::SetSink([this](LogLevel level, std::string_view text) {
      EXPECT_NE(level, LogLevel::Exception) << text;
      if (level == LogLevel::Warning) {
        warnings.emplace_back(text);
      }
      logLines.emplace_back(text);
    });
  }

  std::filesystem::path File(std::string_view name) const { return config.dataFolder / name; }
  std::string Read(std::string_view name) const { return ReadFile(File(name)).value_or("(no file)"); }
  void Write(std::string_view name, std::string_view text) { ASSERT_FALSE(ReplaceFile(File(name), text)); }
  // The save is a string inside the settings object, not a nested object, so its quotes are
  // escaped: {"a":1} is stored as {"dataKey":"{\"a\":1}"}. The file is replaced whole, and any
  // other setting in it goes.
  void WriteSave(std::string_view name, const std::string& text) {
    Write(name, nlohmann::json{{"dataKey", text}}.dump());
  }
  /// The saved text that a settings file holds.
  std::string SaveIn(std::string_view name) const {
    const nlohmann::json settings = ParseJson(Read(name));
    // Settings that are no object, lack the key or hold something other than a string all give an
    // empty text, so a damaged file can be asked without a check first.
    const auto found = settings.is_object() ? settings.find("dataKey") : settings.end();
    return found != settings.end() && found->is_string() ? found->get<std::string>() : "";
  }

  /// What a player would miss of a saved text.
  static std::string Progress(const std::string& text) {
    // The text goes through the game's own reader, so a member that the reader refuses shows up
    // here as lost progress.
    const std::optional<GameData> state = SaveFormat::FromText<GameData>(text);
    if (!state || !state->GameMaterials || !state->GameCurrencyPrefs) {
      return "no progress";
    }
    // Only the inventory is counted; a hero that stands on the board is not in this number.
    const auto heroes =
        std::ranges::count_if(state->GameMaterials->lstMaterialPrefs,
                              [](const MaterialPtr& entry) { return entry->heroPrefs.isHero; });
    return fmt::format("{} heroes, {} gold", heroes, state->GameCurrencyPrefs->gold);
  }
  static std::string Progress() { return Progress(Data().StoredText()); }

  /// Starts in a new folder whose settings file and backup both hold two heroes and 700 gold.
  void StartWithTwoGoodCopies() {
    // Each call gets a folder of its own, so files kept aside by an earlier round of a loop cannot
    // be mistaken for this round's.
    config.dataFolder = folders.emplace_back().Path();
    Restart();
    MergeStarters();
    MergeStarters();
    Data().GameCurrencyPrefs().gold = 700;
    // With the lesson marked as done, a test can tell this state from a new game, which starts in
    // the MergeItem lesson.
    Data().TutorialPrefs().saveState = TutState::Done;
    // Two saves are needed to fill both files: this quit makes the first, and the quit below makes
    // the second. The asserts at the end stop a test from going on with a backup that was never
    // good.
    Relaunch();
    ++Data().GameInfoPrefs().numberMerge;  // A change, or nothing would be written.
    Use<Lifecycle>().Quit();
    ASSERT_EQ(Progress(SaveIn("settings.json.bak")), kGood);
    ASSERT_EQ(Progress(SaveIn("settings.json")), kGood);
  }

  /// A copy of the text with one value changed.
  static std::string Changed(const std::string& text, const char* pointer, const nlohmann::json& value) {
    // Parsing and dumping also sorts the members by name, so the result differs from the game's
    // text in more than the one value. The reader must not depend on the order of members.
    nlohmann::json state = nlohmann::json::parse(text);
    state[nlohmann::json::json_pointer(pointer)] = value;
    return state.dump();
  }
  /// A copy of the text with one member under another name.
  static std::string Renamed(const std::string& text, const char* pointer, const std::string& name) {
    nlohmann::json state = nlohmann::json::parse(text);
    const nlohmann::json::json_pointer member(pointer);
    nlohmann::json& holder = state[member.parent_pointer()];
    // The parent must be an object. The value is copied to the new name before the old one is
    // erased, so it is still there, only out of the reader's sight.
    holder[name] = holder[member.back()];
    holder.erase(member.back());
    return state.dump();
  }

  /// A copy of the text without one member.
  static std::string Without(const std::string& text, const char* pointer) {
    nlohmann::json state = nlohmann::json::parse(text);
    const nlohmann::json::json_pointer member(pointer);
    // Erasing by name works on objects only; for an element of an array the library throws.
    state[member.parent_pointer()].erase(member.back());
    return state.dump();
  }
  /// A copy of the text in which the object that holds the member holds its key a second time, after the
  /// first, with that value.
  static std::string Repeated(const std::string& text, const char* pointer, const nlohmann::json& value) {
    const nlohmann::json::json_pointer member(pointer);
    // Members are written in the order of their names, and this one sorts after any other.
    const std::string stand_in =
        Changed(text, (member.parent_pointer() / "~again").to_string().c_str(), value);
    const std::string key = nlohmann::json(member.back()).dump();
    std::string repeated = stand_in;
    // The 9 is the length of "~again": with its quotes and colon. For gold and the value 5,
    // "gold":700,"~again":5 becomes "gold":700,"gold":5.
    repeated.replace(repeated.find(R"("~again":)"), 9, key + ":");
    return repeated;
  }

  bool Warned(std::string_view record, std::string_view member) const {
    // Both words must stand in the same warning. An empty `member` is found in any line, so then
    // the record alone decides.
    return std::ranges::any_of(warnings, [&](const std::string& line) {
      return line.find(record) != std::string::npos && line.find(member) != std::string::npos;
    });
  }

  /// Starts from two good copies with the file's save damaged by `damage`, and checks that the backup served,
  /// that the damage was named and that the damaged text was kept. Answers that text.
  template <class Damage>
  std::string ExpectTheBackupToServe(Damage damage, std::string_view record, std::string_view member) {
    StartWithTwoGoodCopies();
    std::string damaged = damage(SaveIn("settings.json"));
    WriteSave("settings.json", damaged);
    // Relaunch would not do here: it quits first, and that could save the running state over the
    // damaged file.
    Restart();
    // This first touch loads the state, so it has to come before the checks of the warning and the
    // kept copy. The checks are EXPECTs because an ASSERT cannot be used in a function that
    // answers a value.
    EXPECT_EQ(Progress(), kGood);
    EXPECT_TRUE(Warned(record, member));
    EXPECT_EQ(Read("dataKey.unreadable"), damaged);
    return damaged;
  }

  static constexpr const char* kGood = "2 heroes, 700 gold";
  std::vector<std::string> warnings;
  // A list leaves its elements in place as it grows, so the folders made earlier stay valid until
  // the test ends.
  std::list<TempFolder> folders;
};

TEST_F(DataManagerTest, FirstStartWritesTheDefaults) {
  // The extra tick shows in the stored time. The ticks are 639,032,040,000,000,001, and with the
  // top bit set as well they read as the signed number -8584339996854775807; a save that kept
  // whole seconds only would end in 8.
  config.simulatedStart = DateTime::FromUnixTime(1'767'607'200s + TimeSpan(1));  // 2026-01-05 10:00 UTC.
  Restart();
  // One item is enough to show the form of an entry. The counter `materialID` still says 11, as
  // all eleven starting items had taken an id.
  Materials().lstMaterialPrefs.resize(1);
  Entry("0")->mergeRate = 25;
  // Starting and changing the state stores nothing yet; the text appears with the save on quit.
  EXPECT_EQ(Stored(), "");
  Use<Lifecycle>().Quit();

  // The comparison is byte for byte, so the order of records and members, the form of floats and
  // the numbers behind the enums are all fixed here. A change to any of them changes the save
  // format.
  EXPECT_EQ(
      Stored(),
      R"({"DayPrefs":{"firstTimeOpenApp":-8584339996854775807,"day":0,"dayToString":"","firstOpenApp":true},)"
      R"("GameInfoPrefs":{"level":1,"level_Spider":1,"isShowRating":false,"countWinShowRate":0,)"
      R"("numberMerge":0,"numberLoseRagdoll":0,"numberLoseSpider":0,"mapID_Spider":-1,)"
      R"("isShowPopupComeback":false,"isShowPopupStone":false,"numberVideoWatched":0,)"
      R"("merge4StarFirstTime":false},"GameCurrencyPrefs":{"gold":0},"GameMaterials":{"lstMaterialPrefs":[)"
      R"({"itemState":2,"id":"0","heroID":1,"number":2,"mergeRate":25,"starNumber":0,"picked":true,)"
      R"("rarityType":0,"heroPrefs":{"isHero":false,"head":{"fragmentType":1,"heroID":0,"fragmentID":0},)"
      R"("body":{"fragmentType":3,"heroID":0,"fragmentID":0},)"
      R"("arm":{"fragmentType":2,"heroID":0,"fragmentID":0},)"
      R"("leg":{"fragmentType":4,"heroID":0,"fragmentID":0},)"
      R"("skin":{"fragmentType":5,"heroID":0,"fragmentID":5},"atk":0,"hp":0}}],"lstMaterialPrefsMerged":[],)"
      R"("levelAtk":0,"levelHp":0,"levelAtk_Spider":0,"levelHP_Spider":0,"slot4Unlocked":false,)"
      R"("countTimesMergeFail":0,"materialID":11},)"
      R"("AudioPrefs":{"music":0.5,"sound":0.5,"vibration":true,"highFrameRateMode":true},)"
      R"("TutorialPrefs":{"curState":0,"saveState":0,"tutMergeHeroDone":false,"pickWeaponOneTimes":false},)"
      R"("RemotePrefs":{"is_test_notification":0,"time_delay_show_interstitial":60,)"
      R"("time_delay_show_interstitial_merge":30,"time_delay_show_interstitial_win_lose":15,)"
      R"("ab_testing_ragdoll_vs_spider":0,"ab_testing_unlock_all_item":0,"ab_testing_show_ads_level_1":0},)"
      R"("StoneLuckyPrefs":{"timeEnd":-8584339996854775807,"maxSecs":0}})");
  EXPECT_EQ(ReadFile(dataFolder.Path() / "dataKey.record"), "{}");
}

TEST_F(DataManagerTest, LoadThenSaveKeepsEveryByteAsSummerTimeEnds) {
  // The rule is one hour ahead of UTC, two in summer, with summer time ending on the last Sunday
  // of October at 03:00. That is 25 October in 2026, when 02:00 to 03:00 comes twice.
  const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  config.simulatedStart = DateTime::FromLocal({2026, 10, 25, 1, 55}) + 1h;  // The first of two 02:55s.
  Restart();
  MergeStarters();
  // 0.1 has no exact binary form, and the string below needs escapes and holds a letter beyond
  // ASCII; these are the values most easily altered by a round trip.
  Data().AudioPrefs().music = 0.1f;
  Data().DayPrefs().dayToString = "\"\\\né";
  Data().StoneLuckyPrefs().SetTimeEnd(600);
  const std::string first = Data().StoredText();

  // 400 seconds after the first 02:55:00 the wall clock reads 02:01:40, for the hour has started
  // over. Of the 600 seconds 200 must be left; a difference of local times would be an hour out.
  Relaunch(400s);
  EXPECT_EQ(Data().StoredText(), first);
  EXPECT_EQ(Data().StoneLuckyPrefs().GetTimeLucky(), 200);
}

TEST_F(DataManagerTest, SavesOnlyOnPauseResumeAndQuit) {
  int saves = 0;
  // The hook changes the state during the save, and the 3 read after the relaunch shows that the
  // change still gets into the text being written. The three saves are the pause, the resume and
  // the quit.
  Data().OnSave = [&] { Data().GameCurrencyPrefs().gold = ++saves; };
  Data().StoredText();
  RunSeconds(1);
  EXPECT_EQ(saves, 0);
  Use<Lifecycle>().SetFocus(false);
  Use<Lifecycle>().SetFocus(true);
  Relaunch();
  EXPECT_EQ(Data().GameCurrencyPrefs().gold, 3);
}

TEST_F(DataManagerTest, BadMembersReadAsAbsentAndBadRecordsAsNew) {
  // One text gathers the ways a value can fail: wrong kind, out of range for an int or a double, a
  // fraction for a whole number, an unknown enum value. Good members stand beside them in the same
  // records to show that only the bad ones are dropped.
  const std::string stored =
      R"({"DayPrefs":{"firstTimeOpenApp":12,"day":4},"Unknown":[-2E+400,"\"1e999"],"AudioPrefs":{"sound":1e999,"music":1},
    "GameInfoPrefs":{"level":"9","level_Spider":4294967299,"numberMerge":1.5,"numberVideoWatched":7},
    "GameCurrencyPrefs":7,"TutorialPrefs":{"curState":2,"saveState":6},
    "RemotePrefs":{"time_delay_show_interstitial":9,"time_delay_show_interstitial_merge":-5},
    "GameMaterials":{"lstMaterialPrefs":[null,{"id":"1","heroID":4,"number":6,"heroPrefs":[]}]}})";
  StartFrom(stored);

  // The refused time becomes the clock's present, while `day` from the same record keeps its 4.
  EXPECT_EQ(Data().DayPrefs().firstTimeOpenApp.ToDateTime(), Data().GetTimeNow());
  EXPECT_EQ(Data().DayPrefs().day, 4);
  const std::string text = Data().StoredText();
  // 4294967299 is 2^32 + 3, so cutting it to 32 bits would give a believable level 3; it must read
  // as 1. The absent `mapID_Spider` reads as 0, not as the -1 of a new game, whereas the refused
  // -5 in RemotePrefs falls back to 30.
  for (const char* part :
       {R"("level":1,"level_Spider":1,)", R"("numberMerge":0,)", R"("mapID_Spider":0,)",
        R"("numberVideoWatched":7,)", R"({"gold":0})", R"({"music":1.0,"sound":0.0,"vibration":false,)",
        R"("curState":0,"saveState":0,)", R"(interstitial":9,)", R"(merge":30,)", R"(win_lose":15,)"}) {
    EXPECT_THAT(text, HasSubstr(part));
  }
  // The counter was lost with its member, yet no id is given twice.
  EXPECT_EQ(Materials().lstMaterialPrefs.size(), 11u);
  // One entry of the stored list survives, for hero 4. Ten more are added for the hero rows that
  // have none, which makes the eleven counted above.
  EXPECT_EQ(std::ranges::count(Materials().lstMaterialPrefs, "1", &MaterialPrefs::id), 1);
  EXPECT_EQ(Entry("1")->number, 6);

  for (const auto& [record, member] : std::initializer_list<std::pair<const char*, const char*>>{
           {"DayPrefs", "firstTimeOpenApp"},
           {"GameInfoPrefs", "level"},
           {"GameInfoPrefs", "numberMerge"},
           {"GameCurrencyPrefs", ""},
           {"AudioPrefs", "sound"},
           {"TutorialPrefs", "saveState"},
           {"GameMaterials", "lstMaterialPrefs[0]"},
           {"GameMaterials", "lstMaterialPrefs[1].heroPrefs"}}) {
    EXPECT_TRUE(Warned(record, member)) << record << " " << member;
  }
  // The whole text is kept as it was stored, not a version with the bad members taken out.
  EXPECT_EQ(Read("dataKey.unreadable"), stored);
}

TEST_F(DataManagerTest, UnreadableTextIsKeptAsideAndTheLastGoodOneServes) {
  StartFrom("{broken");
  EXPECT_EQ(Logged("a fresh one is used"), 1);
  // This gold reaches the disk through the quit in Relaunch and so marks the good save that must
  // serve later.
  Data().GameCurrencyPrefs().gold = 70;
  Relaunch();

  // Valid JSON, but no object, so it is refused just like broken text. Flush puts it on disk,
  // where the next start finds it.
  Service<Settings>().Set("dataKey", "[1]");
  Service<Settings>().Flush();
  Restart();
  EXPECT_EQ(Data().GameCurrencyPrefs().gold, 70);
  EXPECT_EQ(Logged("the last good one is used"), 1);
  EXPECT_EQ(ReadFile(dataFolder.Path() / "dataKey.unreadable"), "{broken");
  // The second bad text gets a number, and the first copy stays under the plain name.
  EXPECT_EQ(ReadFile(dataFolder.Path() / "dataKey.unreadable.2"), "[1]");
}

TEST_F(DataManagerTest, TruncatedAndMutatedSavesLoadAndPlay) {
  // A hero on the board gives the second list an entry too, so the edits below can hit both lists.
  Materials().AddMaterialMerged(MergeStarters(), 1);
  const std::string good = Data().StoredText();
  const std::array values{
      "null", "[]", "{}", "\"x\"", "-1", "2147483647", "-2147483648", "1e40", "-9223372036854775808"};
  // The fixed seed makes each run repeat the same damage, so a failure can be reproduced. The
  // upper bound of Range is exclusive, which makes `somewhere` a valid index.
  RandomStream random(5);
  const auto somewhere = [&](const auto& in) { return random.Range(0, static_cast<int>(in.size())); };

  // Of every thirty rounds one cuts the text short, one overwrites a single byte, and the other
  // twenty-eight swap values while the JSON mostly stays well formed and gets past the parser.
  for (int round = 0; round < 150; ++round) {
    std::string text = good;
    if (round % 30 == 0) {
      text.resize(somewhere(text));
    } else if (round % 30 == 1) {
      text[somewhere(text)] = static_cast<char>(random.Range(0, 256));
    }
    for (int edit = 0; round % 30 > 1 && edit < 40; ++edit) {
      const size_t colon = text.find(':', somewhere(text));
      // Values that open an object or a list are left alone, since replacing one only up to the
      // next comma or brace would break the nesting.
      if (colon != std::string::npos && text[colon + 1] != '{' && text[colon + 1] != '[') {
        // The old value runs from behind the colon to the next comma or brace. In "gold":700} the
        // brace is 4 characters after the colon, so 4 - 1 = 3 characters are replaced.
        text.replace(colon + 1, text.find_first_of(",}", colon) - colon - 1, values[somewhere(values)]);
      }
    }
    StartFrom(text);
    // Whatever was lost, play must go on: there is still a hero to fight with, even if the damage
    // left none in the inventory.
    EXPECT_TRUE(Materials().GetRandomHero()->heroPrefs.isHero) << text;
    EXPECT_GE(Data().GameInfoPrefs().LevelSum(), 1);
    Data().StoneLuckyPrefs().SetTimeEnd(600);
    EXPECT_THAT(Data().StoredText(), AllOf(StartsWith("{\"DayPrefs\":"), EndsWith("}}")));
  }
}

TEST_F(DataManagerTest, AFileThatHoldsNoSaveLeavesTheBackupToServe) {
  // The last is a settings file that was deleted.
  for (const char* damage : {"{}", R"({"unbiasedClock":"{}"})", R"({"dataKey":""})", ""}) {
    SCOPED_TRACE(damage);
    StartWithTwoGoodCopies();
    if (*damage) {
      Write("settings.json", damage);
    } else {
      std::filesystem::remove(File("settings.json"));
    }
    Restart();
    EXPECT_EQ(Progress(), kGood);
    // The lesson tells a loaded backup from a new game, which would start in it again.
    EXPECT_FALSE(Data().TutorialPrefs().IsTutorial(TutState::MergeItem));

    // The app-open advert pauses the game about five seconds in; then the player quits.
    RunSeconds(5);
    // Pause, resume and quit each save, and a save may also move files. After all three, both
    // copies must still hold the progress, not just the one that served.
    Use<Lifecycle>().SetFocus(false);
    Use<Lifecycle>().SetFocus(true);
    RunSeconds(7);
    Use<Lifecycle>().Quit();
    EXPECT_EQ(Progress(SaveIn("settings.json")), kGood);
    EXPECT_EQ(Progress(SaveIn("settings.json.bak")), kGood);
    EXPECT_EQ(Read("settings.json.unreadable"), *damage ? damage : "(no file)");
  }
}

TEST_F(DataManagerTest, AFirstStartIsAFolderInWhichNoFileHoldsASave) {
  Write("settings.json", R"({"dataKey":""})");
  Write("settings.json.bak", "{}");
  Restart();
  EXPECT_TRUE(Data().TutorialPrefs().IsTutorial(TutState::MergeItem));
  EXPECT_EQ(Progress(), "0 heroes, 0 gold");
  Use<Lifecycle>().Quit();
  // Neither file held a save, so nothing was lost and nothing is kept aside.
  EXPECT_EQ(Read("settings.json.unreadable"), "(no file)");
  EXPECT_EQ(Read("dataKey.unreadable"), "(no file)");
}

TEST_F(DataManagerTest, AMemberOfTheWrongKindIsNamedAndKeptAsideAndTheBackupServes) {
  // Entries 0 to 10 of the list are the starting items, so the heroes of the two merges are
  // entries 11 and 12. The warning must give the path down to the damaged member, index included.
  const struct {
    const char* pointer;
    nlohmann::json value;
    const char* record;
    const char* member;
  } cases[] = {
      {"/GameMaterials/lstMaterialPrefs", 7, "GameMaterials", "lstMaterialPrefs"},
      {"/GameMaterials/lstMaterialPrefs/12/heroPrefs/isHero", 1, "GameMaterials",
       "lstMaterialPrefs[12].heroPrefs.isHero"},
      {"/GameMaterials/lstMaterialPrefs/11/heroPrefs", nullptr, "GameMaterials",
       "lstMaterialPrefs[11].heroPrefs"},
      {"/GameMaterials/lstMaterialPrefs/11", false, "GameMaterials", "lstMaterialPrefs[11]"},
      {"/GameCurrencyPrefs/gold", "700", "GameCurrencyPrefs", "gold"},
      {"/GameCurrencyPrefs/gold", 700.5, "GameCurrencyPrefs", "gold"},
      {"/GameCurrencyPrefs", nullptr, "GameCurrencyPrefs", ""},
      {"/TutorialPrefs/saveState", 9, "TutorialPrefs", "saveState"},
      {"/DayPrefs/firstTimeOpenApp", 12, "DayPrefs", "firstTimeOpenApp"},
  };
  for (const auto& [pointer, value, record, member] : cases) {
    SCOPED_TRACE(pointer);
    ExpectTheBackupToServe([&](const std::string& text) { return Changed(text, pointer, value); }, record,
                           member);
    // The quit writes the state that the backup gave, after which the settings file is good again
    // and the backup has not been replaced by the damaged text.
    Use<Lifecycle>().Quit();
    EXPECT_EQ(Progress(SaveIn("settings.json")), kGood);
    EXPECT_EQ(Progress(SaveIn("settings.json.bak")), kGood);
  }

  // With no copy that reads whole, what did read serves.
  StartWithTwoGoodCopies();
  // Gold as a string is refused and reads as 0, but the heroes in the same text are kept. Half a
  // save is better than a new game once no backup is left.
  const std::string partial = Changed(SaveIn("settings.json"), "/GameCurrencyPrefs/gold", "700");
  WriteSave("settings.json", partial);
  std::filesystem::remove(File("settings.json.bak"));
  Restart();
  EXPECT_EQ(Progress(), "2 heroes, 0 gold");
  EXPECT_EQ(Read("dataKey.unreadable"), partial);
}

// A damaged name leaves a member that nothing reads, which is ignored, and one that is absent.
TEST_F(DataManagerTest, AMemberUnderADamagedNameIsNamedAndKeptAsideAndTheBackupServes) {
  // `withoutBackup` is what the damaged text yields alone. Losing the whole collection leaves no
  // heroes, losing one `isHero` leaves one of two, and losing the gold leaves 0.
  const struct {
    const char* pointer;
    const char* name;
    const char* record;
    const char* member;
    const char* withoutBackup;
  } cases[] = {
      {"/GameMaterials", "GameMaterialc", "GameMaterialc", "", "0 heroes, 700 gold"},
      {"/GameMaterials/lstMaterialPrefs/12/heroPrefs/isHero", "isHerO", "GameMaterials",
       "lstMaterialPrefs[12].heroPrefs.\"isHerO\"", "1 heroes, 700 gold"},
      {"/GameCurrencyPrefs/gold", "golf", "GameCurrencyPrefs", "golf", "2 heroes, 0 gold"},
  };
  for (const auto& [pointer, name, record, member, withoutBackup] : cases) {
    SCOPED_TRACE(pointer);
    const std::string damaged = ExpectTheBackupToServe(
        [&](const std::string& text) { return Renamed(text, pointer, name); }, record, member);

    // The same damaged text is now loaded a second time with no backup to turn to, and it is kept
    // again under the next free number.
    std::filesystem::remove(File("settings.json.bak"));
    WriteSave("settings.json", damaged);
    Restart();
    EXPECT_EQ(Progress(), withoutBackup);
    EXPECT_EQ(Read("dataKey.unreadable.2"), damaged);
  }
}

// The game writes every record and every member of one, each once; no version of it wrote fewer.
TEST_F(DataManagerTest, ASaveThatLacksAMemberOrRepeatsAKeyIsNamedAndKeptAsideAndTheBackupServes) {
  using Damage = std::function<std::string(const std::string&)>;
  const struct {
    const char* what;
    Damage damage;
    const char* record;
    const char* member;
  } cases[] = {
      {"no record", [](const std::string&) { return "{}"; }, "GameMaterials", "missing"},
      {"one record missing", [](const std::string& text) { return Without(text, "/TutorialPrefs"); },
       "TutorialPrefs", "missing"},
      {"an empty record",
       [](const std::string& text) { return Changed(text, "/GameMaterials", nlohmann::json::object()); },
       "GameMaterials", "lstMaterialPrefs"},
      {"a member missing deep down",
       [](const std::string& text) {
         return Without(text, "/GameMaterials/lstMaterialPrefs/12/heroPrefs/atk");
       },
       "GameMaterials", "lstMaterialPrefs[12].heroPrefs.atk"},
      {"a second gold", [](const std::string& text) { return Repeated(text, "/GameCurrencyPrefs/gold", 0); },
       "GameCurrencyPrefs", "gold"},
      {"a second, empty list",
       [](const std::string& text) {
         // The last value of a repeated key wins, so this text would load without complaint and
         // with every hero gone, were the repetition not noticed.
         return Repeated(text, "/GameMaterials/lstMaterialPrefs", nlohmann::json::array());
       },
       "GameMaterials", "lstMaterialPrefs"},
      {"a key repeated deep down",
       [](const std::string& text) {
         // Other parts of the same hero have a `heroID` as well, which is normal. It is a
         // repetition only within one object.
         return Repeated(text, "/GameMaterials/lstMaterialPrefs/12/heroPrefs/head/heroID", 0);
       },
       "GameMaterials", "lstMaterialPrefs[12].heroPrefs.head.heroID"},
  };
  for (const auto& [what, damage, record, member] : cases) {
    SCOPED_TRACE(what);
    ExpectTheBackupToServe(damage, record, member);
    Use<Lifecycle>().Quit();
    EXPECT_EQ(Progress(SaveIn("settings.json")), kGood);
    EXPECT_EQ(Progress(SaveIn("settings.json.bak")), kGood);
  }
}

TEST_F(DataManagerTest, ASaveThatLacksAMemberOrRepeatsAKeyServesWhenNoCopyIsWhole) {
  Restart();
  // The stored text contains times, so the two new games compare equal only because both start
  // from the same simulated clock.
  const std::string newGame = Progress() + Data().StoredText();

  // Nothing but an empty object: a new game, from the same clock.
  config.dataFolder = folders.emplace_back().Path();
  // An empty object counts as a save that lacks every record, unlike a settings file without any
  // save. It therefore loads as a new game, yet the text is kept aside.
  WriteSave("settings.json", "{}");
  Restart();
  EXPECT_EQ(Progress() + Data().StoredText(), newGame);
  EXPECT_TRUE(Data().TutorialPrefs().IsTutorial(TutState::MergeItem));
  EXPECT_EQ(Read("dataKey.unreadable"), "{}");

  // Of a repeated key, the last value serves, as in any JSON reader.
  StartWithTwoGoodCopies();
  const std::string repeated = Repeated(SaveIn("settings.json"), "/GameCurrencyPrefs/gold", 5);
  std::filesystem::remove(File("settings.json.bak"));
  WriteSave("settings.json", repeated);
  Restart();
  EXPECT_EQ(Progress(), "2 heroes, 5 gold");
  EXPECT_EQ(Read("dataKey.unreadable"), repeated);
}

TEST_F(DataManagerTest, TheBackupOutlivesTheFirstSaveAndEveryDamagedCopyIsKept) {
  StartWithTwoGoodCopies();
  WriteSave("settings.json", "[1]");
  Restart();
  EXPECT_EQ(Progress(), kGood);
  // The pause makes the first save after the damage. It must write the good state without first
  // moving the damaged file over the backup.
  Use<Lifecycle>().SetFocus(false);
  EXPECT_EQ(Progress(SaveIn("settings.json.bak")), kGood);
  EXPECT_EQ(Progress(SaveIn("settings.json")), kGood);
  EXPECT_EQ(SaveIn("settings.json.unreadable"), "[1]");

  // Both damaged: the settings file cannot be read at all, and the backup only in part.
  StartWithTwoGoodCopies();
  // The backup's gold becomes a string, so it loads with its two heroes and 0 gold; the settings
  // file gives nothing at all. The copy that still yields something must serve.
  const std::string partial = Changed(SaveIn("settings.json.bak"), "/GameCurrencyPrefs/gold", "700");
  WriteSave("settings.json.bak", partial);
  WriteSave("settings.json", "{broken");
  Restart();
  EXPECT_EQ(Progress(), "2 heroes, 0 gold");
  Use<Lifecycle>().SetFocus(false);
  EXPECT_EQ(Progress(SaveIn("settings.json.bak")), "2 heroes, 0 gold");
  // Further saves follow, with a real change before the last, to show that later writes leave the
  // kept copies as they were.
  Relaunch();
  ++Data().GameInfoPrefs().numberMerge;
  Use<Lifecycle>().Quit();
  EXPECT_EQ(Read("dataKey.unreadable"), "{broken");
  EXPECT_EQ(Read("dataKey.unreadable.2"), partial);

  // A later damage is kept beside the earlier copies, never over them.
  WriteSave("settings.json", "{broken again");
  Restart();
  EXPECT_EQ(Progress(), "2 heroes, 0 gold");
  EXPECT_EQ(Read("dataKey.unreadable"), "{broken");
  EXPECT_EQ(Read("dataKey.unreadable.2"), partial);
  EXPECT_EQ(Read("dataKey.unreadable.3"), "{broken again");
}

TEST_F(DataManagerTest, MissingTableDataIsNamedAndNothingIsSaved) {
  EXPECT_EQ(DataConnector::FindMissingData(), std::nullopt);
  const TempFolder assets;
  std::filesystem::copy(config.assetsFolder / "DB", assets.Path() / "DB");
  config.assetsFolder = assets.Path();
  Restart();

  // The table is readable and has a row, but not row 0, so a check that the list is not empty
  // would miss this.
  ASSERT_FALSE(ReplaceFile(assets.Path() / "DB/DB_Weapon.json", R"({"dbs":[{"id":1}]})"));
  EXPECT_THAT(DataConnector::FindMissingData().value(), HasSubstr("DB/DB_Weapon has no row 0"));
  std::filesystem::remove(assets.Path() / "DB/DB_Enemy.json");
  // DB_Weapon still lacks its row at this point, and DB_Enemy must be named all the same.
  EXPECT_THAT(DataConnector::FindMissingData().value(), HasSubstr("DB/DB_Enemy is missing"));
  EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
}

}  // namespace
