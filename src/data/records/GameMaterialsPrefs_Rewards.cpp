/*
 * Chooses item rewards from the collection and counts what it holds. The reward getters differ
 * only in the two lists that they build: a preferred one, usually of items whose count is 0, and a
 * fallback. PickRewards then walks both in list order without a draw. The random draw is in
 * GetNewRandomMaterial, which makes a single loose item.
 */
#include "data/records/GameMaterialsPrefs.h"
#include "data/records/ItemEntries.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "framework/Prelude.h"

namespace {

/// Wins pay the heroes below this id; the others come from lucky gifts.
constexpr int kFirstGiftHero = 5;

bool IsRareHero(int heroID) {
  return heroID == 8 || heroID == 11;
}

/// One of each of `preferred`, then of `others` from the same index on, so an item may come twice.
std::vector<RewardInfo> PickRewards(const MaterialList& preferred, const MaterialList& others, int number) {
  std::vector<RewardInfo> rewards;
  for (const MaterialList* list : {&preferred, &others}) {
    // The index is the number of rewards so far, and it carries over to the second list. For
    // preferred B, D and others A, B, C, D, four rewards are B, D, C, D. When both lists are too
    // short, fewer than `number` come back.
    while (std::ssize(rewards) < number && rewards.size() < list->size()) {
      rewards.push_back({static_cast<CurrencyType>((*list)[rewards.size()]->heroID), 1});
    }
  }
  return rewards;
}

}  // namespace

int GameMaterialsPrefs::CountNumberMaterial() const {
  // An item in the merged list counts as one whatever its number, while an owned stack counts in
  // full; finished heroes are left out of both.
  int count = static_cast<int>(ItemEntries::All(lstMaterialPrefsMerged).size());
  for (const MaterialPtr& item : ItemEntries::Owned(lstMaterialPrefs)) {
    count = SaturatingAdd(count, item->number);
  }
  return count;
}

std::vector<RewardInfo> GameMaterialsPrefs::GetRandomItem(int number) const {
  return PickRewards(ItemEntries::Owned(lstMaterialPrefs), {}, number);
}

std::vector<RewardInfo> GameMaterialsPrefs::GetRandomItemMissing(int number) const {
  const MaterialList common = ItemEntries::Where(lstMaterialPrefs, [](const MaterialPrefs& item) {
    return item.Unlocked() && item.heroID < kFirstGiftHero;
  });
  const MaterialList missing =
      ItemEntries::Where(common, [](const MaterialPrefs& item) { return item.number <= 0; });
  return PickRewards(missing, common, number);
}

std::vector<RewardInfo> GameMaterialsPrefs::GetRandomItemMissingLuckyGift(int number) const {
  const MaterialList owned = ItemEntries::Owned(lstMaterialPrefs);
  const MaterialList missing = ItemEntries::Where(owned, [](const MaterialPrefs& item) {
    return item.number <= 0 && item.heroID >= kFirstGiftHero && !IsRareHero(item.heroID);
  });
  // The rare and low-id filters bind only the preferred list; the fallback is every owned item.
  return PickRewards(missing, owned, number);
}

MaterialPtr GameMaterialsPrefs::GetNewRandomMaterial() const {
  const MaterialList owned = ItemEntries::Owned(lstMaterialPrefs);
  if (owned.empty()) {
    return nullptr;
  }
  // Copies the entry, since entries are shared and the changes below would otherwise overwrite the
  // player's own stack. The copy keeps the id of its source.
  auto unit = std::make_shared<MaterialPrefs>(*owned[Random::Range(0, static_cast<int>(owned.size()))]);
  unit->number = 1;
  unit->mergeRate = GetMergeRate();
  unit->starNumber = 0;
  unit->heroPrefs = ItemEntries::Body(0);
  return unit;
}

MaterialPtr GameMaterialsPrefs::GetNewRandomMaterialByCurrencyType(CurrencyType currencyType, int) const {
  const int heroID = static_cast<int>(currencyType);
  MaterialPtr item = ItemEntries::OfHero(ItemEntries::Owned(lstMaterialPrefs), heroID);
  if (!item) {
    Log::Error("Cant fint item:  HeroID: {}", heroID);
  }
  // This is the collection's own entry, not a copy, or null after the error.
  return item;
}
