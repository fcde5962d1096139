#pragma once

#include <string>

#include "data/records/BasePrefs.h"
#include "data/records/PackedTime.h"

/// The day counter. It moves only while loading, and by at most one step for each start.
class DayPrefs : public Tarvic::Framework::BasePrefs {
public:
  DayPrefs() = default;
  /// The record of a first start, which counts as a new day for the other records.
  DayPrefs(engine::DateTime time, int day);

  PackedTime firstTimeOpenApp;  ///< The start that last counted as a new day.
  int day = 0;                  ///< New days since the first start.
  std::string dayToString;
  bool firstOpenApp = true;

  void OnLoad() override;
  /// True once in the life of a save.
  bool IsFirstOpenApp();

  static void Members(auto& self, auto&& visit) {
    visit("firstTimeOpenApp", self.firstTimeOpenApp);
    visit("day", self.day);
    visit("dayToString", self.dayToString);
    visit("firstOpenApp", self.firstOpenApp);
  }
};
