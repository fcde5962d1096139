/*
 * Turns a list of merged entries into the stats and the body of a new hero. GetStatsOfHero rolls a
 * gain from table rates and the strongest merged hero. DrawBody has each entry offer parts, then
 * picks one part kind at a time until the five are filled. The two do not depend on each other,
 * and DrawBody leaves attack and health at 0 for its caller to fill in.
 */
#include "data/records/MergeRule.h"

#include <algorithm>

#include "data/DataConnector.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "framework/util/Helper.h"

namespace MergeRule {
namespace {

constexpr int kPartsInBody = 5;
constexpr int kSlots = 4;

using Fragments = std::vector<FragmentPrefs>;

/// What each entry offers: fresh parts of its hero row, and its own skin.
std::vector<Fragments> GetListFragment(const MaterialList& entries) {
  const DB_Hero& heroes = *DataConnector::Instance().DB_Hero_B;
  std::vector<Fragments> offers;
  for (const MaterialPtr& entry : entries) {
    const DB_Hero_Model& row = heroes.GetModel(entry->heroID);
    Fragments& offer = offers.emplace_back();
    for (const FragmentType kind : row.lstFragmentTypes) {
      const int id = kind == FragmentType::SKIN ? entry->heroPrefs.skin.fragmentID
                                                : row.GetRandomFragmentID(entry->heroID, kind);
      offer.push_back({kind, entry->heroID, id});
    }
  }
  return offers;
}

/// Withdraws the kinds that are already picked.
void RefreshListFragment(std::vector<Fragments>& offers, const Fragments& picks) {
  for (Fragments& offer : offers) {
    for (const FragmentPrefs& pick : picks) {
      const auto same = std::ranges::find(offer, pick.fragmentType, &FragmentPrefs::fragmentType);
      if (same != offer.end()) {
        offer.erase(same);
      }
    }
  }
  std::erase_if(offers, [](const Fragments& offer) { return offer.empty(); });
}

/// Adds one pick, and drops the offer that it came from.
void GetRandomFragmentNew(const MaterialList& entries, std::vector<Fragments>& offers, Fragments& picks) {
  // Comes before the emptiness test, as earlier picks may have used up what the remaining offers
  // held. With three entries that offer all five kinds, picks one to three use up the offers; the
  // fourth finds none, so all three offer again, each with the two kinds still open.
  RefreshListFragment(offers, picks);
  if (offers.empty()) {
    offers = GetListFragment(entries);
    RefreshListFragment(offers, picks);
  }
  if (offers.empty()) {
    Log::Error("Cant find fragment");
    return;
  }
  const auto offer = offers.begin() + Random::Range(0, static_cast<int>(offers.size()));
  Helper::Shuffle(*offer);
  picks.push_back(offer->front());
  offers.erase(offer);
}

FragmentPrefs GetFragmentByFragmentType(const Fragments& picks, FragmentType kind) {
  const auto found = std::ranges::find(picks, kind, &FragmentPrefs::fragmentType);
  if (found != picks.end()) {
    return *found;
  }
  Log::Error("Cant find Skin");
  // Stands in for a kind that no entry could offer; hero 0 marks it as no part, so
  // GetRandomMainMaterial passes over it.
  return {kind, 0, 1};
}

int DrawInclusive(int min, int max) {
  // Random::Range leaves its upper bound out, hence the 1 added here.
  return Random::Range(min, SaturatingAdd(max, 1));
}

/// The whole part of the product, which is taken in single precision.
int Scale(float factor, int value) {
  return Saturate<int>(factor * static_cast<float>(value));
}

// For base 10, star rate 0.25, strongest 20 and power 0.5: the star part is 2.5, cut to 2, the sum
// is 32 and the gain 16. The cut comes before the sum, so reordering the steps changes results.
int Gain(int base, float starRate, int strongest, float power) {
  return Scale(power, SaturatingAdd(SaturatingAdd(base, Scale(starRate, base)), strongest));
}

}  // namespace

Stats GetStatsOfHero(const MaterialList& entries, int starNumber) {
  Stats stats;
  int heroes = 0;
  for (const MaterialPtr& entry : entries) {
    if (!entry->heroPrefs.isHero) {
      continue;
    }
    ++heroes;
    // The two maxima are taken apart, so they may come from different heroes. Without a hero both
    // stay 0.
    stats.atkHi = std::max(stats.atkHi, entry->heroPrefs.atk);
    stats.hpHi = std::max(stats.hpHi, entry->heroPrefs.hp);
  }

  const DataConnector& tables = DataConnector::Instance();
  // The row is the number of heroes merged, from 0 to 3; four or more use row 0, as items alone
  // do.
  const DB_PowerMerge_Model& row = tables.DB_PowerMerge->GetModel(heroes < kSlots ? heroes : 0);
  const DB_StarBonus_Model* bonus = tables.DB_StarBonus->GetModel(starNumber);
  const float starRate = bonus ? bonus->rate : 0;

  int percent = DrawInclusive(row.power_rate_min, row.power_rate_max);
  // Counts entries of both sorts, so a fourth item earns the extra roll just as a hero does.
  if (std::ssize(entries) >= kSlots) {
    percent = SaturatingAdd(percent, DrawInclusive(row.slot_4_rate_min, row.slot_4_rate_max));
  }
  const float power = static_cast<float>(percent) / 100;

  stats.atk = Gain(DB_Hero::GetAtkBase(), starRate, stats.atkHi, power);
  stats.hp = Gain(DB_Hero::GetHPBase(), starRate, stats.hpHi, power);
  return stats;
}

// Follows the formula of GetStatsOfHero for no heroes and fewer than four entries, so a change
// there has to be made here too. The star rate starts at 0 and can only go down, which matters if
// a table row is negative.
Stats LeastStats() {
  const DataConnector& tables = DataConnector::Instance();
  float starRate = 0;  // That of a star without a row.
  for (const auto& [star, bonus] : tables.DB_StarBonus->dbs) {
    starRate = std::min(starRate, bonus.rate);
  }
  const float power = static_cast<float>(tables.DB_PowerMerge->GetModel(0).power_rate_min) / 100;
  return {.atk = Gain(DB_Hero::GetAtkBase(), starRate, 0, power),
          .hp = Gain(DB_Hero::GetHPBase(), starRate, 0, power)};
}

HeroPrefs DrawBody(const MaterialList& entries) {
  std::vector<Fragments> offers = GetListFragment(entries);
  Fragments picks;
  for (int i = 0; i < kPartsInBody; ++i) {
    GetRandomFragmentNew(entries, offers, picks);
  }
  return {.isHero = true,
          .head = GetFragmentByFragmentType(picks, FragmentType::HEAD),
          .body = GetFragmentByFragmentType(picks, FragmentType::BODY),
          .arm = GetFragmentByFragmentType(picks, FragmentType::ARM),
          .leg = GetFragmentByFragmentType(picks, FragmentType::LEG),
          .skin = GetFragmentByFragmentType(picks, FragmentType::SKIN)};
}

}  // namespace MergeRule
