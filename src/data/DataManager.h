#pragma once

#include <functional>
#include <string>

#include "data/GameData.h"
#include "data/save/GameDataFileStream.h"
#include "engine/core/DateTime.h"
#include "framework/Prelude.h"
#include "framework/util/Singleton.h"

/// Owns the saved state: loads it when it comes into being, and saves it on pause, resume and quit.
/// Callers change the records in place and keep no copies.
class DataManager : public SingletonDontDestroy<DataManager> {
public:
  std::string dataKey =
      "dataKey";                 ///< The key of the state in the stored settings, and of the second record.
  std::function<void()> OnSave;  ///< Runs first in every save.
  bool isNextDay = false;        ///< This start counts as a new day.
  bool isShowAdsOpenApp = false;
  bool isTestTime = false;  ///< Follow the device's clock instead of the unbiased one.

  ::DayPrefs& DayPrefs() { return gameData.DayPrefs.value(); }
  ::GameInfoPrefs& GameInfoPrefs() { return gameData.GameInfoPrefs.value(); }
  ::GameCurrencyPrefs& GameCurrencyPrefs() { return gameData.GameCurrencyPrefs.value(); }
  ::GameMaterialsPrefs& GameMaterials() { return gameData.GameMaterials.value(); }
  ::AudioPrefs& AudioPrefs() { return gameData.AudioPrefs.value(); }
  ::TutorialPrefs& TutorialPrefs() { return gameData.TutorialPrefs.value(); }
  ::RemotePrefs& RemotePrefs() { return gameData.RemotePrefs.value(); }
  ::StoneLuckyPrefs& StoneLuckyPrefs() { return gameData.StoneLuckyPrefs.value(); }

  void SetDayPrefs(const ::DayPrefs& value) { gameData.DayPrefs = value; }
  void SetGameInfoPrefs(const ::GameInfoPrefs& value) { gameData.GameInfoPrefs = value; }
  void SetGameCurrencyPrefs(const ::GameCurrencyPrefs& value) { gameData.GameCurrencyPrefs = value; }
  void SetGameMaterials(const ::GameMaterialsPrefs& value) { gameData.GameMaterials = value; }
  void SetAudioPrefs(const ::AudioPrefs& value) { gameData.AudioPrefs = value; }
  void SetTutorialPrefs(const ::TutorialPrefs& value) { gameData.TutorialPrefs = value; }
  void SetRemotePrefs(const ::RemotePrefs& value) { gameData.RemotePrefs = value; }
  void SetStoneLuckyPrefs(const ::StoneLuckyPrefs& value) { gameData.StoneLuckyPrefs = value; }

  /// The game clock. All day counting and all saved timers go by it.
  DateTime GetTimeNow() const;

  /// The text that a save would write now. It changes nothing and runs no callback.
  std::string StoredText() const;

private:
  void OnCreate() override;
  void OnPause(bool isPaused) override;
  void OnQuit() override;

  void LoadData();
  void OnSaveData();

  GameData gameData;
  GameDataFileStream gameDataFileStream;
  bool isLoaded = false;
};
