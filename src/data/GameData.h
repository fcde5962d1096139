#pragma once

#include <optional>

#include "data/records/AudioPrefs.h"
#include "data/records/DayPrefs.h"
#include "data/records/GameCurrencyPrefs.h"
#include "data/records/GameInfoPrefs.h"
#include "data/records/GameMaterialsPrefs.h"
#include "data/records/RemotePrefs.h"
#include "data/records/StoneLuckyPrefs.h"
#include "data/records/TutorialPrefs.h"

/// The whole saved state. Every record is set once `LoadData` has run.
class GameData {
public:
  std::optional<::DayPrefs> DayPrefs;
  std::optional<::GameInfoPrefs> GameInfoPrefs;
  std::optional<::GameCurrencyPrefs> GameCurrencyPrefs;
  std::optional<::GameMaterialsPrefs> GameMaterials;
  std::optional<::AudioPrefs> AudioPrefs;
  std::optional<::TutorialPrefs> TutorialPrefs;
  std::optional<::RemotePrefs> RemotePrefs;
  std::optional<::StoneLuckyPrefs> StoneLuckyPrefs;

  /// Creates the records that are unset, then repairs all.
  void LoadData();
  void OnLoad();
  void OnSave();

  /// Also the order of the repairs: the day comes first, since the game info asks whether it is a new one.
  static void Members(auto& self, auto&& visit) {
    visit("DayPrefs", self.DayPrefs);
    visit("GameInfoPrefs", self.GameInfoPrefs);
    visit("GameCurrencyPrefs", self.GameCurrencyPrefs);
    visit("GameMaterials", self.GameMaterials);
    visit("AudioPrefs", self.AudioPrefs);
    visit("TutorialPrefs", self.TutorialPrefs);
    visit("RemotePrefs", self.RemotePrefs);
    visit("StoneLuckyPrefs", self.StoneLuckyPrefs);
  }
};
