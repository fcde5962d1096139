/*
 * Rolls new heroes out of collection entries and finds stored ones. RandomHero does the roll: it
 * takes stats and a body from MergeRule and joins them in a fresh entry that is in no list yet.
 * AddRandomHeroMergeSuccess stores such an entry in lstMaterialPrefs and announces it, while
 * GetRandomHero and its enemy variant hand it out unstored. IsMergeSuccess weighs the failure
 * count that SetTimesMergeFail raises and whether the collection holds a hero.
 */
#include "data/records/GameMaterialsPrefs.h"
#include "data/records/ItemEntries.h"
#include "data/records/MergeRule.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "framework/Prelude.h"
#include "framework/events/GameEvents.h"
#include "framework/util/Helper.h"

namespace {

/// Far above any hero row, so that an ally's preview is never shared with one of the player's.
constexpr int kAllyID = 100000;

bool HoldsHero(const MaterialList& list) {
  return std::ranges::any_of(list, [](const MaterialPtr& entry) { return entry->heroPrefs.isHero; });
}

}  // namespace

MaterialPtr GameMaterialsPrefs::AddRandomHeroMergeSuccess(const MaterialList& lstMaterial, int& atk, int& hp,
                                                          int starNumber) {
  MaterialPtr hero = RandomHero(lstMaterial, atk, hp, starNumber);
  lstMaterialPrefs.push_back(hero);
  // Dispatched after the push, so that a listener that reads the collection finds the new hero in
  // it.
  Server::Get<OnMaterialChanged>().Dispatch();
  return hero;
}

MaterialPtr GameMaterialsPrefs::RandomHero(const MaterialList& lstMaterial, int& atk, int& hp,
                                           int starNumber) {
  const MergeRule::Stats stats = MergeRule::GetStatsOfHero(lstMaterial, starNumber);
  // The caller gets the rolled gain alone, while the hero carries the gain plus the best merged
  // value: a gain of 16 over a best of 20 reports 16 and stores 36.
  atk = stats.atk;
  hp = stats.hp;

  HeroPrefs body = MergeRule::DrawBody(lstMaterial);
  body.atk = SaturatingAdd(stats.atk, stats.atkHi);
  body.hp = SaturatingAdd(stats.hp, stats.hpHi);
  return std::make_shared<MaterialPrefs>(MaterialPrefs{.itemState = ItemState::CLAIMED,
                                                       .id = std::to_string(GenerateMaterialID()),
                                                       .heroID = body.GetRandomMainMaterial(),
                                                       .number = 1,
                                                       .mergeRate = GetMergeRate(),
                                                       .starNumber = starNumber,
                                                       .heroPrefs = body});
}

void GameMaterialsPrefs::AddFirstHero() {
  if (HoldsHero(lstMaterialPrefs)) {
    return;
  }
  int atk = 0;
  int hp = 0;
  // All builds a list of its own, so adding the hero to lstMaterialPrefs does not disturb the
  // entries being merged. Locked items take part too.
  AddRandomHeroMergeSuccess(ItemEntries::All(lstMaterialPrefs), atk, hp, 1);
}

// Two counted failures make the next merge certain, and so does a collection without a hero; the
// rate is rolled only when neither holds.
bool GameMaterialsPrefs::IsMergeSuccess(int rateValue) const {
  return countTimesMergeFail > 1 || !HoldsHero(lstMaterialPrefs) ||
         Helper::RandomResult_100Percent(rateValue);
}

void GameMaterialsPrefs::SetTimesMergeFail() {
  countTimesMergeFail = SaturatingAdd(countTimesMergeFail, 1);
}

MaterialPtr GameMaterialsPrefs::GetRandomHero() {
  // These are the entries "0" to "2", unless a damaged save has had its starting items made again.
  MaterialList starters;
  for (const int heroID : {1, 2, 3}) {
    if (MaterialPtr item = ItemEntries::OfHero(lstMaterialPrefs, heroID)) {
      starters.push_back(std::move(item));
    }
  }
  int atk = 0;
  int hp = 0;
  // With no starter found a hero still comes back, but with placeholder parts and hero row 0.
  return RandomHero(starters, atk, hp, 1);
}

MaterialPtr GameMaterialsPrefs::GetRandomHero_EnemySpider() {
  MaterialPtr enemy = GetRandomHero();
  enemy->heroPrefs.skin.fragmentID = static_cast<int>(SkinType::black);
  return enemy;
}

MaterialPtr GameMaterialsPrefs::GetRandomHero_AllySpider() {
  const HeroPrefs body{.isHero = true,
                       .head = {FragmentType::HEAD, 3, 2},
                       .body = {FragmentType::BODY, 1, 3},
                       .arm = {FragmentType::ARM, 2, 1},
                       .leg = {FragmentType::LEG, 3, 1},
                       .skin = {FragmentType::SKIN, 3, static_cast<int>(SkinType::red)}};
  return std::make_shared<MaterialPrefs>(MaterialPrefs{.itemState = ItemState::CLAIMED,
                                                       .id = std::to_string(kAllyID),
                                                       .heroID = kAllyID,
                                                       .number = 1,
                                                       .heroPrefs = body});
}

// An unknown id, or the id of an item, is logged and answered with a newly rolled hero that is not
// in the collection.
MaterialPtr GameMaterialsPrefs::GetHeroByID(std::string_view id) {
  if (MaterialPtr entry = GetMaterial(id, lstMaterialPrefs); entry && entry->heroPrefs.isHero) {
    return entry;
  }
  Log::Error("Cant find hero: {}", id);
  return GetRandomHero();
}
