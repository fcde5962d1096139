#include "data/DataManager.h"

#include "data/UnbiasedClock.h"
#include "data/save/SaveFormat.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "platform/RecordStore.h"

namespace {

/// Warnings beyond these many for one copy are counted, not listed.
constexpr std::size_t kMostNamedMembers = 20;

/// One stored copy of the state, as far as it reads. A copy that holds a member that nothing reads, as a
/// damaged name leaves, does not read whole either, though the member is ignored as ever; nor does one that
/// lacks a record or a member of one, or repeats a key, which the game never writes. Of a repeated key the
/// last value is read, as JSON readers do: no copy tells which of them the player had.
struct Copy {
  std::string text;
  std::optional<GameData> state;
  SaveFormat::Faults faults;

  explicit Copy(std::optional<std::string> stored) : text(std::move(stored).value_or("")) {
    if (!text.empty()) {
      state = SaveFormat::FromText<GameData>(text, &faults);
    }
  }

  bool HoldsSave() const { return !text.empty(); }
  bool IsWhole() const { return state && !faults.Any(); }
};

/// How the log tells of one kind of fault: of a whole record, of one of its members, and of those left
/// uncounted.
struct FaultWords {
  const char* ofRecord;
  const char* ofMember;
  const char* ofMore;
};

constexpr FaultWords kUnreadable{"cannot be read", "has a member {} that cannot be read", "cannot be read"};
constexpr FaultWords kUnknown{"is read by nothing", "has a member {} that nothing reads",
                              "are read by nothing"};
constexpr FaultWords kMissing{"is missing", "lacks its member {}", "are missing"};
constexpr FaultWords kRepeated{"is repeated", "has a member {} that is repeated", "are repeated"};

/// Logs each place of the list, by the record and the member, at warning level.
void Name(const std::vector<std::string>& places, const FaultWords& words, std::string_view which) {
  for (std::size_t i = 0; i < places.size() && i < kMostNamedMembers; ++i) {
    const std::string& place = places[i];
    const std::size_t end = place.starts_with('"') ? std::string::npos : place.find_first_of(".[");
    if (end == std::string::npos) {
      Log::Warning("In the {} copy, the saved record {} {}", which, place, words.ofRecord);
    } else {
      Log::Warning(
          "In the {} copy, the saved record {} {}", which, place.substr(0, end),
          fmt::format(fmt::runtime(words.ofMember), place.substr(place[end] == '.' ? end + 1 : end)));
    }
  }
  if (places.size() > kMostNamedMembers) {
    Log::Warning("In the {} copy, {} more saved members {}", which, places.size() - kMostNamedMembers,
                 words.ofMore);
  }
}

/// Names what is wrong with a copy, and keeps its text in a file of its own, which nothing overwrites.
void KeepAside(const std::string& key, const Copy& copy, std::string_view which) {
  Name(copy.faults.unreadable, kUnreadable, which);
  Name(copy.faults.unknown, kUnknown, which);
  Name(copy.faults.missing, kMissing, which);
  Name(copy.faults.repeated, kRepeated, which);
  const std::filesystem::path aside = UnusedPath(Engine::Config().dataFolder / (key + ".unreadable"));
  const std::error_code error = ReplaceFile(aside, copy.text);
  Log::Error("The {} saved state {} and {} as {}", which, copy.state ? "is damaged" : "is unreadable",
             error ? "could not be kept" : "was kept", aside.filename().string());
}

/// The newest copy that reads whole serves. A copy that does not is kept aside before anything is saved; when
/// none does, what did read serves. A first start is a folder in which no file holds a save.
GameData ReadState(const std::string& key) {
  Settings& settings = Service<Settings>();
  Copy file(settings.Get(key));
  if (file.IsWhole()) {
    return std::move(*file.state);
  }
  Copy backup(settings.GetFromBackup(key));
  if (!file.HoldsSave() && !backup.HoldsSave()) {
    return {};
  }
  if (file.HoldsSave()) {
    KeepAside(key, file, "current");
  }
  if (backup.IsWhole()) {
    // Taken with the rest of its file, which then cannot be copied over the backup by the next save.
    settings.UseBackup();
    Log::Error("The saved state {}; the last good one is used",
               file.HoldsSave() ? "is damaged" : "is missing");
    return std::move(*backup.state);
  }
  if (backup.text != file.text) {
    // Not copied over the backup by the next save, nor the backup lost to the one after without a copy.
    settings.KeepFileAside();
    if (backup.HoldsSave()) {
      KeepAside(key, backup, "backup");
    }
  }
  Copy& best = file.state ? file : backup;
  Log::Error("No saved state reads whole; {}", best.state ? "what did read is used" : "a fresh one is used");
  return std::move(best.state).value_or(GameData());
}

}  // namespace

DateTime DataManager::GetTimeNow() const {
  return isTestTime ? Service<Clock>().Now() : UnbiasedClock::Instance().Now();
}

std::string DataManager::StoredText() const {
  return SaveFormat::ToText(gameData);
}

void DataManager::OnCreate() {
  SingletonDontDestroy::OnCreate();
  if (&Instance() != this) {
    return;
  }
  Use<Screen>().vSyncCount = 0;
  Use<Screen>().targetFrameRate = 60;
  LoadData();
}

void DataManager::OnPause(bool) {
  OnSaveData();
}

void DataManager::OnQuit() {
  OnSaveData();
}

void DataManager::LoadData() {
  gameData = ReadState(dataKey);
  const std::string secondRecord = Service<platform::RecordStore>().Load(dataKey).value_or("");
  gameDataFileStream = SaveFormat::FromText<GameDataFileStream>(secondRecord).value_or(GameDataFileStream());
  gameData.LoadData();
  gameDataFileStream.LoadData();
  isLoaded = true;
}

void DataManager::OnSaveData() {
  if (!isLoaded) {
    return;  // A load that failed half way must not replace what is stored.
  }
  if (OnSave) {
    OnSave();
  }
  gameData.OnSave();
  Service<Settings>().Set(dataKey, StoredText());
  Service<platform::RecordStore>().Save(dataKey, SaveFormat::ToText(gameDataFileStream));
}
