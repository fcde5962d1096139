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

/// Keeps a text that does not parse in a file, and falls back on the save before it.
GameData Recover(const std::string& key, const std::string& damagedText) {
  const std::filesystem::path aside = UnusedPath(Engine::Config().dataFolder / (key + ".unreadable"));
  const std::error_code error = ReplaceFile(aside, damagedText);
  const auto lastGood = SaveFormat::FromText<GameData>(Service<Settings>().GetFromBackup(key).value_or(""));
  Log::Error("The saved state is unreadable and {} as {}; {}", error ? "could not be kept" : "was kept",
             aside.filename().string(), lastGood ? "the last good one is used" : "a fresh one is used");
  return lastGood.value_or(GameData());
}

GameData ReadState(const std::string& key) {
  const std::string text = Service<Settings>().Get(key).value_or("");
  if (text.empty()) {
    return {};
  }
  std::optional<GameData> stored = SaveFormat::FromText<GameData>(text);
  return stored ? std::move(*stored) : Recover(key, text);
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
