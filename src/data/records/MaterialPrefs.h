#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/HeroPrefs.h"

/// One entry of the collection: a stack of items of one hero kind, or a finished hero.
class MaterialPrefs {
public:
  ItemState itemState = ItemState::LOCKED;
  std::string id;       ///< Unique within the save. Entries are found by it, never by position or address.
  int heroID = 0;       ///< An item's hero row; for a hero, the row of one of its parts.
  int number = 0;       ///< How many are owned; 1 for a hero.
  int mergeRate = 0;    ///< Percent that it adds to the board's success rate as the third entry.
  int starNumber = 0;   ///< 0 for items.
  bool picked = false;  ///< The player has seen it, so it has lost its "new" mark.
  RarityType rarityType = RarityType::NORMAL;
  HeroPrefs heroPrefs;

  /// `pushEvent` asks for `OnMaterialChanged`.
  void AddMaterial(int amount, bool pushEvent);
  /// False, and no change, when fewer are owned.
  bool SubMaterial(int amount, bool pushEvent);

  void Unlock() { itemState = ItemState::CLAIMED; }
  bool Unlocked() const { return itemState == ItemState::CLAIMED; }
  bool CanClaimByDay() const;
  bool CanClaimByLevel() const;
  void SetPicked() { picked = true; }
  /// The count of an owned entry. Any other has its count reset to 0 and answers -1.
  int NumberQuery();

  static void Members(auto& self, auto&& visit) {
    visit("itemState", self.itemState);
    visit("id", self.id);
    visit("heroID", self.heroID);
    visit("number", self.number);
    visit("mergeRate", self.mergeRate);
    visit("starNumber", self.starNumber);
    visit("picked", self.picked);
    visit("rarityType", self.rarityType);
    visit("heroPrefs", self.heroPrefs);
  }
};

/// Entries are shared: the collection, the cells and the slots all change the same one in place.
using MaterialPtr = std::shared_ptr<MaterialPrefs>;
using MaterialList = std::vector<MaterialPtr>;

/// One line of a reward popup.
struct MaterialPrefsReward {
  MaterialPtr materialPrefs;
  int number = 0;
};
