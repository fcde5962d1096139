#pragma once

#include "data/records/BasePrefs.h"
#include "data/records/PackedTime.h"

/// The stone-lucky booster's timer. Only the passing of the game clock counts it down.
class StoneLuckyPrefs : public Tarvic::Framework::BasePrefs {
public:
  PackedTime timeEnd;
  int maxSecs = 0;  ///< Seconds that were left just after the last extension.

  void OnLoad() override;

  /// Starts the booster, or extends it, by that many seconds, and locks the fourth merge slot.
  void SetTimeEnd(int timeAdded);
  /// Whole seconds left; negative once over.
  int GetTimeLucky() const;
  bool IsStoneLuckyAvailable() const { return GetTimeLucky() > 0; }

  static void Members(auto& self, auto&& visit) {
    visit("timeEnd", self.timeEnd);
    visit("maxSecs", self.maxSecs);
  }
};
