#pragma once

#include "data/records/MaterialPrefs.h"

/// How merged entries make a hero. It keeps no state, and every call draws afresh.
/// An entry that fills two slots is in the list twice.
namespace MergeRule {

/// A hero never has more stars.
constexpr int kMostStars = 5;

struct Stats {
  int atk = 0;  ///< The rolled gain.
  int hp = 0;
  int atkHi = 0;  ///< The best among the merged heroes, which the new one inherits on top of the gain.
  int hpHi = 0;
};

Stats GetStatsOfHero(const MaterialList& entries, int starNumber);
/// The attack and health of the weakest hero that a merge can make: of items alone, drawn at the lowest rate.
/// Merging heroes adds to the strongest one's, so no hero is weaker.
Stats LeastStats();

/// A hero's five parts, spread over the entries: none gives a second before all have given one.
HeroPrefs DrawBody(const MaterialList& entries);

}  // namespace MergeRule
