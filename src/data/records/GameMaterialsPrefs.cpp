// The inventory, the board and the upgrades. Rewards and merging are in the files beside this one.

#include "data/records/GameMaterialsPrefs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <limits>
#include <unordered_set>
#include <utility>

#include <fmt/ranges.h>

#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "data/records/ItemEntries.h"
#include "data/records/MergeRule.h"
#include "data/records/Repair.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "framework/events/GameEvents.h"

namespace {

// Both ends are inclusive. RepairValues holds saved rates to the same bounds, so narrowing them
// also changes entries in existing saves.
constexpr int kMinMergeRate = 20;
constexpr int kMaxMergeRate = 30;
constexpr int kUnitsInMerge = 3;

/// Just enough for the first two merge lessons.
int StartingCount(int heroID) {
  // Ids 1, 2 and 3 get 2, 1 and 1 units, four in all; later ids get an entry that starts at 0.
  if (heroID == 1) {
    return 2;
  }
  return heroID <= 3 ? 1 : 0;
}

// Makes a new object, so that a count changed on one list does not reach the other. The id is
// kept, which lets GetMaterial match the two.
MaterialPtr ClaimedCopy(const MaterialPrefs& entry, int number) {
  auto copy = std::make_shared<MaterialPrefs>(entry);
  copy->Unlock();
  copy->number = number;
  return copy;
}

void AddTo(MaterialList& list, const MaterialPrefs& entry, int number) {
  // A match by id raises the count and ignores the rest of `entry`, so two different things under
  // one id would end up as one.
  if (const MaterialPtr held = GameMaterialsPrefs::GetMaterial(entry.id, list)) {
    held->AddMaterial(number, false);
  } else {
    list.push_back(ClaimedCopy(entry, number));
  }
}

bool IsOwnedHero(const MaterialPtr& entry) {
  return entry->Unlocked() && entry->heroPrefs.isHero;
}

void RaiseLevel(ModeType modeType, int& ragdollLevel, int& spiderLevel) {
  if (modeType == ModeType::Ragdoll) {
    ragdollLevel = SaturatingAdd(ragdollLevel, 1);
  } else if (modeType == ModeType::Spider) {
    spiderLevel = SaturatingAdd(spiderLevel, 1);
  }
}

const DB_Player_Model& PlayerRow(ModeType modeType) {
  return DataConnector::Instance().DB_Player->GetModel(modeType);
}

const DB_Player_Model& EnemyRow(ModeType modeType) {
  return DataConnector::Instance().DB_Enemy->GetModel(modeType);
}

}  // namespace

// Leaves materialID at 0; RepairIds later lifts it above the numeric ids in the lists.
GameMaterialsPrefs::GameMaterialsPrefs(MaterialList lstMaterialPrefs, MaterialList lstMaterialPrefsMerged,
                                       int levelAtk, int levelHp, int levelAtk_Spider, int levelHP_Spider,
                                       bool slot4Unlocked, int countTimesMergeFail)
    : lstMaterialPrefs(std::move(lstMaterialPrefs)),
      lstMaterialPrefsMerged(std::move(lstMaterialPrefsMerged)),
      levelAtk(levelAtk),
      levelHp(levelHp),
      levelAtk_Spider(levelAtk_Spider),
      levelHP_Spider(levelHP_Spider),
      countTimesMergeFail(countTimesMergeFail),
      slot4Unlocked(slot4Unlocked) {}

void GameMaterialsPrefs::OnLoad() {
  // The order matters. Ids must be sorted out before the board is returned, because AddTo matches
  // by id, and the board must be back before AddStartingItems looks for kinds that the inventory
  // lacks.
  RepairValues();
  RepairIds();
  UnEquipMaterialMerged();
  AddStartingItems();
}

void GameMaterialsPrefs::RepairValues() {
  for (const auto& [member, value] : {std::pair<const char*, int&>{"levelAtk", levelAtk},
                                      {"levelHp", levelHp},
                                      {"levelAtk_Spider", levelAtk_Spider},
                                      {"levelHP_Spider", levelHP_Spider},
                                      {"countTimesMergeFail", countTimesMergeFail},
                                      {"materialID", materialID}}) {
    Repair::Member("GameMaterials", member, value, 0);
  }

  // An item is a count of one kind, with no stars or stats; a hero is one of a kind, made by a merge.
  const MergeRule::Stats least = MergeRule::LeastStats();
  for (const MaterialList* list : {&lstMaterialPrefs, &lstMaterialPrefsMerged}) {
    for (const MaterialPtr& entry : *list) {
      const bool isHero = entry->heroPrefs.isHero;
      const std::array stored{entry->number, entry->mergeRate, entry->starNumber, entry->heroPrefs.atk,
                              entry->heroPrefs.hp};
      // `|=` runs each check, where `||` would skip the rest after the first repair.
      bool repaired = Repair::Within(entry->mergeRate, kMinMergeRate, kMaxMergeRate);
      // Equal bounds pin a value: a hero's count is 1, while an item may stand at 0.
      repaired |= Repair::Within(entry->number, isHero ? 1 : 0, isHero ? 1 : INT_MAX);
      repaired |= Repair::Within(entry->starNumber, isHero ? 1 : 0, isHero ? MergeRule::kMostStars : 0);
      repaired |= Repair::Within(entry->heroPrefs.atk, isHero ? least.atk : 0, isHero ? INT_MAX : 0);
      repaired |= Repair::Within(entry->heroPrefs.hp, isHero ? least.hp : 0, isHero ? INT_MAX : 0);
      if (repaired) {
        Log::Warning(
            "The saved record GameMaterials held the entry {} with count, merge rate, stars, attack "
            "and health {}, which cannot be; they are now {}",
            entry->id, stored,
            std::array{entry->number, entry->mergeRate, entry->starNumber, entry->heroPrefs.atk,
                       entry->heroPrefs.hp});
      }
    }
  }
}

void GameMaterialsPrefs::RepairIds() {
  // The counter stays above every id in use, so that none it hands out is taken.
  for (const MaterialList* list : {&lstMaterialPrefs, &lstMaterialPrefsMerged}) {
    for (const MaterialPtr& entry : *list) {
      int number = 0;
      const char* end = entry->id.data() + entry->id.size();
      // Ids are text, and one counts as a number when the parse reaches its end, so "12a" is
      // passed over. With the counter at 5, "4" changes nothing and "9" moves it to 10.
      if (std::from_chars(entry->id.data(), end, number).ptr == end && number >= materialID) {
        materialID = SaturatingAdd(number, 1);
      }
    }
  }
  const auto giveFreshId = [this](MaterialPrefs& entry) {
    // The new id is generated while the old one is still in place, and the exchange hands back the
    // old text for the warning.
    const std::string stored = std::exchange(entry.id, std::to_string(GenerateMaterialID()));
    Log::Warning("The saved record GameMaterials held the id {} twice; one is now {}", stored, entry.id);
  };
  // The set holds views into the entries' own strings. That works because an id is replaced only
  // when its insert failed, so no view in the set points at text that changes.
  std::unordered_set<std::string_view> seen;
  for (const MaterialPtr& entry : lstMaterialPrefs) {
    if (!seen.insert(entry->id).second) {
      giveFreshId(*entry);
      seen.insert(entry->id);
    }
  }
  // A board entry goes back into the entry of its id, in the inventory or returned before it: only the units
  // of an item may join their stack.
  for (auto placed = lstMaterialPrefsMerged.begin(); placed != lstMaterialPrefsMerged.end(); ++placed) {
    MaterialPtr held = GetMaterial((*placed)->id, lstMaterialPrefs);
    if (const auto earlier =
            std::ranges::find(lstMaterialPrefsMerged.begin(), placed, (*placed)->id, &MaterialPrefs::id);
        !held && earlier != placed) {
      held = *earlier;
    }
    const bool joins =
        held && !held->heroPrefs.isHero && !(*placed)->heroPrefs.isHero && held->heroID == (*placed)->heroID;
    // Without a fresh id, a returned hero would merely raise the count of the entry that shares
    // its id, and its own stats would be lost.
    if (held && !joins) {
      giveFreshId(**placed);
    }
  }
}

void GameMaterialsPrefs::AddStartingItems() {
  const DB_Hero& heroes = *DataConnector::Instance().DB_Hero_B;
  for (int heroID = 1; heroID < heroes.Count(); ++heroID) {
    // A kind held at 0 still has its entry, so spent starting units are not granted again at the
    // next load.
    if (ItemEntries::OfHero(lstMaterialPrefs, heroID)) {
      continue;
    }
    const DB_Hero_Model& row = heroes.GetModel(heroID);
    lstMaterialPrefs.push_back(std::make_shared<MaterialPrefs>(
        MaterialPrefs{.itemState = row.itemState,
                      .id = std::to_string(GenerateMaterialID()),
                      .heroID = heroID,
                      .number = StartingCount(heroID),
                      .mergeRate = GetMergeRate(),
                      .picked = row.itemState == ItemState::CLAIMED,
                      .rarityType = row.rarityType,
                      .heroPrefs = ItemEntries::Body(static_cast<int>(row.skinType))}));
  }
}

MaterialPtr GameMaterialsPrefs::GetMaterial(std::string_view id, const MaterialList& list) {
  const auto found = std::ranges::find(list, id, &MaterialPrefs::id);
  return found == list.end() ? nullptr : *found;
}

void GameMaterialsPrefs::AddMaterial(const MaterialPtr& entry, int number) {
  if (entry) {
    AddTo(lstMaterialPrefs, *entry, number);
  }
}

bool GameMaterialsPrefs::SubMaterial(const MaterialPtr& entry, int number) {
  const MaterialPtr held = GetMaterial(entry->id, lstMaterialPrefs);
  if (!held) {
    Log::Error("Can't find HeroID: {}", entry->id);
    return false;
  }
  // An item keeps its entry even when the count falls to 0; a hero is erased whole, and `number`
  // is ignored.
  if (!held->heroPrefs.isHero) {
    return held->SubMaterial(number, false);
  }
  std::erase(lstMaterialPrefs, held);
  return true;
}

// `entry` is taken by value to keep a hero alive: SubMaterial erases it from the inventory before
// AddTo copies it onto the board.
bool GameMaterialsPrefs::AddMaterialMerged(MaterialPtr entry, int number) {
  if (!SubMaterial(entry, number)) {
    return false;
  }
  AddTo(lstMaterialPrefsMerged, *entry, entry->heroPrefs.isHero ? 1 : number);
  return true;
}

void GameMaterialsPrefs::SubMaterialMerged(const MaterialPtr& entry) {
  const MaterialPtr placed = GetMaterial(entry->id, lstMaterialPrefsMerged);
  if (!placed) {
    Log::Error("Can't Find MaterialPrefs: {}", entry->id);
    return;
  }
  // The inventory gains a unit only if the board gave one up. A hero, having left the inventory,
  // is added again as a copy with its id and stats.
  if (placed->SubMaterial(1, false)) {
    AddMaterial(placed, 1);
  }
  if (placed->number <= 0) {
    std::erase(lstMaterialPrefsMerged, placed);
  }
}

void GameMaterialsPrefs::UnEquipMaterialMerged() {
  for (const MaterialPtr& placed : lstMaterialPrefsMerged) {
    // Units join by id: 4 held and 2 placed become 6.
    AddMaterial(placed, placed->number);
  }
  lstMaterialPrefsMerged.clear();
}

void GameMaterialsPrefs::UnEquipMaterialNotShown(const MaterialList& shown) {
  // Loops over a copy, because SubMaterialMerged may erase from the board. The shared pointers
  // still see the count fall, which ends the inner loop: 3 units placed with 1 slot shown give 2
  // back.
  for (const MaterialPtr& placed : MaterialList(lstMaterialPrefsMerged)) {
    const auto slots = std::ranges::count(shown, placed->id, &MaterialPrefs::id);
    while (placed->number > slots) {
      SubMaterialMerged(placed);
    }
  }
}

void GameMaterialsPrefs::ClearListMaterialMerged() {
  // Unlike UnEquipMaterialMerged, this returns nothing to the inventory. The event comes after the
  // clearing, so listeners find the board empty.
  lstMaterialPrefsMerged.clear();
  Server::Get<OnMaterialChanged>().Dispatch();
}

void GameMaterialsPrefs::RefreshUnlockItem() {
  const DB_Hero& heroes = *DataConnector::Instance().DB_Hero_B;
  for (const MaterialPtr& entry : lstMaterialPrefs) {
    const DB_Hero_Model* row = heroes.dbs.Find(entry->heroID);
    if (!entry->heroPrefs.isHero && row && row->itemState == ItemState::CLAIMED) {
      entry->Unlock();
    }
  }
}

int GameMaterialsPrefs::GenerateMaterialID() {
  // A save that has lost its counter reads it as 0, and must still not hand out an id twice.
  for (;;) {
    const int id = materialID;
    // Wraps to 0 after the largest int instead of overflowing. The counter moves even when the id
    // is taken: starting at 0 with 0 and 1 in use, the loop returns 2 and leaves 3.
    materialID = id == std::numeric_limits<int>::max() ? 0 : id + 1;
    const std::string text = std::to_string(id);
    if (!GetMaterial(text, lstMaterialPrefs) && !GetMaterial(text, lstMaterialPrefsMerged)) {
      return id;
    }
  }
}

int GameMaterialsPrefs::GetMergeRate() {
  return Random::Range(kMinMergeRate, kMaxMergeRate + 1);
}

void GameMaterialsPrefs::UnlockSlot4() {
  slot4Unlocked = true;
  Server::Get<OnMaterialChanged>().Dispatch();
}

void GameMaterialsPrefs::LockSlot4() {
  slot4Unlocked = false;
  Server::Get<OnMaterialChanged>().Dispatch();
}

bool GameMaterialsPrefs::Slot4Unlocked() const {
  const TutorialPrefs& tutorial = DataManager::Instance().TutorialPrefs();
  // A lesson hides the slot without touching the stored flag, so the slot is back once the lesson
  // ends.
  return slot4Unlocked && !tutorial.IsTutorial(TutState::MergeItem) &&
         !tutorial.IsTutorial(TutState::MergeHero) && !tutorial.IsTutorial(TutState::MergeItemAndHero);
}

bool GameMaterialsPrefs::IsEnoughMaterial() const {
  // An open fourth slot raises the need from three units to four by starting one lower: four owned
  // units give -1 + 4 = 3, which is enough.
  std::int64_t units = slot4Unlocked ? -1 : 0;
  for (const MaterialPtr& entry : lstMaterialPrefs) {
    units += entry->Unlocked() ? entry->number : 0;
    if (units >= kUnitsInMerge) {
      return true;
    }
  }
  return units + std::ssize(lstMaterialPrefsMerged) >= kUnitsInMerge;
}

bool GameMaterialsPrefs::IsEnoughMaterialNotHero() const {
  // The same offset for the fourth slot, with the board counted first; heroes in the inventory are
  // left out.
  std::int64_t units = std::ssize(lstMaterialPrefsMerged) - (slot4Unlocked ? 1 : 0);
  for (const MaterialPtr& item : ItemEntries::Owned(lstMaterialPrefs)) {
    units += item->number;
    if (units >= kUnitsInMerge) {
      return true;
    }
  }
  return false;
}

bool GameMaterialsPrefs::IsEnoughMaterialHero() const {
  return !slot4Unlocked && std::ranges::count_if(lstMaterialPrefs, IsOwnedHero) >= kUnitsInMerge;
}

bool GameMaterialsPrefs::IsShowHandMaterialIsHero() const {
  return std::ranges::none_of(lstMaterialPrefs, IsOwnedHero);
}

int GameMaterialsPrefs::LevelAtk(ModeType modeType) const {
  // Any mode but Ragdoll reads the Spider level, whereas RaiseLevel ignores modes other than these
  // two.
  return modeType == ModeType::Ragdoll ? levelAtk : levelAtk_Spider;
}

int GameMaterialsPrefs::LevelHP(ModeType modeType) const {
  return modeType == ModeType::Ragdoll ? levelHp : levelHP_Spider;
}

int GameMaterialsPrefs::GetAtkBonus(ModeType modeType) const {
  // Level 4 with a step of 5 gives 20; level 0 gives no bonus.
  return SaturatingMul(LevelAtk(modeType), PlayerRow(modeType).levelUpAtk);
}

int GameMaterialsPrefs::GetHPBonus(ModeType modeType) const {
  return SaturatingMul(LevelHP(modeType), PlayerRow(modeType).levelUpHP);
}

int GameMaterialsPrefs::GetAtkBonus_Enemy(ModeType modeType, int level) {
  // Level 1 is the base, so a level 3 enemy with a step of 10 gains 20.
  return SaturatingMul(EnemyRow(modeType).levelUpAtk, SaturatingAdd(level, -1));
}

int GameMaterialsPrefs::GetHPBonus_Enemy(ModeType modeType, int level) {
  return SaturatingMul(EnemyRow(modeType).levelUpHP, SaturatingAdd(level, -1));
}

// Raises the level alone; no gold is taken here.
void GameMaterialsPrefs::UpdateAtk(ModeType modeType) {
  RaiseLevel(modeType, levelAtk, levelAtk_Spider);
}

void GameMaterialsPrefs::UpgradeHP(ModeType modeType) {
  RaiseLevel(modeType, levelHp, levelHP_Spider);
}

int GameMaterialsPrefs::Calculate_Atk(int atkBase, int atkUpgrade, int atkMerge) {
  // Values of 100, 20 and 5 give 125.
  return SaturatingAdd(SaturatingAdd(atkBase, atkUpgrade), atkMerge);
}

int GameMaterialsPrefs::Calculate_HP(int hpBase, int hpUpgrade, int hpMerge) {
  return SaturatingAdd(SaturatingAdd(hpBase, hpUpgrade), hpMerge);
}
