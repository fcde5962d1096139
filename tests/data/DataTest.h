#pragma once

#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Settings.h"
#include "support/EngineTest.h"

/// The saved state on the real tables. It loads when a test first touches it.
class DataTest : public EngineTest {
protected:
  static DataManager& Data() { return DataManager::Instance(); }
  static GameMaterialsPrefs& Materials() { return Data().GameMaterials(); }
  static MaterialPtr Entry(std::string_view id) {
    return GameMaterialsPrefs::GetMaterial(id, Materials().lstMaterialPrefs);
  }
  static std::string Stored() { return Service<Settings>().Get("dataKey").value_or(""); }

  /// Starts again from that stored text.
  void StartFrom(const std::string& text) {
    Restart();
    Service<Settings>().Set("dataKey", text);
    Data();
  }

  /// Quits, and starts again when that much time has really passed.
  void Relaunch(TimeSpan later = {}) {
    Use<Lifecycle>().Quit();
    config.simulatedStart = Clock().Now() + later;
    Restart();
    Data();
  }

  static MaterialPtr Merge(const MaterialList& entries, int star = 1) {
    int atk = 0;
    int hp = 0;
    return Materials().AddRandomHeroMergeSuccess(entries, atk, hp, star);
  }
  static MaterialPtr MergeStarters() { return Merge({Entry("0"), Entry("1"), Entry("2")}); }
};
