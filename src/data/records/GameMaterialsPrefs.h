#pragma once

#include <string_view>

#include "data/records/BasePrefs.h"
#include "data/records/MaterialPrefs.h"
#include "data/records/RewardInfo.h"

/// Everything that the player owns: the inventory, the merge board and the upgrade levels.
/// Counts, bonuses and sums saturate instead of overflowing.
class GameMaterialsPrefs : public Tarvic::Framework::BasePrefs {
public:
  GameMaterialsPrefs() = default;
  GameMaterialsPrefs(MaterialList lstMaterialPrefs, MaterialList lstMaterialPrefsMerged, int levelAtk,
                     int levelHp, int levelAtk_Spider, int levelHP_Spider, bool slot4Unlocked,
                     int countTimesMergeFail);

  MaterialList lstMaterialPrefs;        ///< The inventory, oldest first.
  MaterialList lstMaterialPrefsMerged;  ///< The board. Its entries are copies that carry the same ids.
  int levelAtk = 0;
  int levelHp = 0;
  int levelAtk_Spider = 0;
  int levelHP_Spider = 0;
  int countTimesMergeFail = 0;
  int materialID = 0;  ///< The next id to hand out.

  /// Returns the board to the inventory and adds an item entry for each hero row that has none.
  void OnLoad() override;

  // Inventory and board. An entry passed in only names its id (and is the pattern of any copy made).

  /// The entry with that id, or null.
  static MaterialPtr GetMaterial(std::string_view id, const MaterialList& list);
  void AddMaterial(const MaterialPtr& entry, int number);
  /// A hero leaves the inventory whole; an item loses `number` if it has that many.
  bool SubMaterial(const MaterialPtr& entry, int number);
  /// Moves units onto the board; false, and no change, when the inventory lacks them.
  bool AddMaterialMerged(MaterialPtr entry, int number);
  /// Takes one unit back from the board.
  void SubMaterialMerged(const MaterialPtr& entry);
  /// Takes the whole board back.
  void UnEquipMaterialMerged();
  /// Takes back every unit of the board beyond `shown` (one element for each filled slot), so that the
  /// `ClearListMaterialMerged` of a merge uses up only what goes into it.
  void UnEquipMaterialNotShown(const MaterialList& shown);
  /// Uses the board's units up.
  void ClearListMaterialMerged();
  /// Unlocks every item whose hero row starts out CLAIMED.
  void RefreshUnlockItem();
  int GenerateMaterialID();
  /// Draws a merge rate for a new entry.
  static int GetMergeRate();

  void UnlockSlot4();
  void LockSlot4();
  /// Whether the fourth slot can be used now: never during a merge lesson.
  bool Slot4Unlocked() const;

  // The questions of the hand hints.

  bool IsEnoughMaterial() const;
  bool IsEnoughMaterialNotHero() const;
  bool IsEnoughMaterialHero() const;
  /// True while the inventory holds no hero.
  bool IsShowHandMaterialIsHero() const;

  // Upgrades.

  int LevelAtk(ModeType modeType) const;
  int LevelHP(ModeType modeType) const;
  int GetAtkBonus(ModeType modeType) const;
  int GetHPBonus(ModeType modeType) const;
  static int GetAtkBonus_Enemy(ModeType modeType, int level);
  static int GetHPBonus_Enemy(ModeType modeType, int level);
  void UpdateAtk(ModeType modeType);
  void UpgradeHP(ModeType modeType);
  static int Calculate_Atk(int atkBase, int atkUpgrade, int atkMerge);
  static int Calculate_HP(int hpBase, int hpUpgrade, int hpMerge);

  // Rewards. The lists follow inventory order, hold at most `number` rewards, and draw nothing.

  /// Owned items in the inventory, plus one for each item entry on the board.
  int CountNumberMaterial() const;
  std::vector<RewardInfo> GetRandomItem(int number) const;
  /// Common items, those that have run out first.
  std::vector<RewardInfo> GetRandomItemMissing(int number) const;
  /// Unlockable items that have run out, then any owned item.
  std::vector<RewardInfo> GetRandomItemMissingLuckyGift(int number) const;
  /// One unit of a random owned item, to be given with `AddMaterial`; null when no item is owned.
  MaterialPtr GetNewRandomMaterial() const;
  /// The inventory's own entry of that kind; logs and answers null when it is not owned.
  MaterialPtr GetNewRandomMaterialByCurrencyType(CurrencyType currencyType, int number) const;

  // Merging. `atk` and `hp` receive the rolled gains, without the strongest merged hero's own stats.

  /// Builds a hero and adds it to the inventory. It reads only `lstMaterial`, not the board, so call it in
  /// the same frame as `ClearListMaterialMerged`: then no save can fall between the cost and the hero.
  MaterialPtr AddRandomHeroMergeSuccess(const MaterialList& lstMaterial, int& atk, int& hp, int starNumber);
  /// Builds a hero, which takes an id but is not stored.
  MaterialPtr RandomHero(const MaterialList& lstMaterial, int& atk, int& hp, int starNumber);
  /// Merges a first hero from all items, at no cost, unless there is one.
  void AddFirstHero();
  bool IsMergeSuccess(int rateValue) const;
  void SetTimesMergeFail();
  void ResetTimesMergeFail() { countTimesMergeFail = 0; }

  // The heroes of a fight. None is null.

  /// An opponent, merged from the three starting items.
  MaterialPtr GetRandomHero();
  MaterialPtr GetRandomHero_EnemySpider();
  static MaterialPtr GetRandomHero_AllySpider();
  /// The inventory's hero of that id; otherwise logs and answers an opponent.
  MaterialPtr GetHeroByID(std::string_view id);

  static void Members(auto& self, auto&& visit) {
    visit("lstMaterialPrefs", self.lstMaterialPrefs);
    visit("lstMaterialPrefsMerged", self.lstMaterialPrefsMerged);
    visit("levelAtk", self.levelAtk);
    visit("levelHp", self.levelHp);
    visit("levelAtk_Spider", self.levelAtk_Spider);
    visit("levelHP_Spider", self.levelHP_Spider);
    visit("slot4Unlocked", self.slot4Unlocked);
    visit("countTimesMergeFail", self.countTimesMergeFail);
    visit("materialID", self.materialID);
  }

private:
  void RepairValues();
  /// Gives each entry whose id is already taken a fresh one.
  void RepairIds();
  void AddStartingItems();

  bool slot4Unlocked = false;
};
