/*
 * Splits the game's material entries into heroes and items, keeping their stored order.
 */
#include "meta/Entries.h"

#include "data/DataManager.h"

namespace {

MaterialList List(bool heroes) {
  // A copy, since the erasing below must not shorten the stored list.
  MaterialList entries = DataManager::Instance().GameMaterials().lstMaterialPrefs;
  std::erase_if(entries, [heroes](const MaterialPtr& entry) { return entry->heroPrefs.isHero != heroes; });
  return entries;
}

}  // namespace

MaterialList ListHeroes() {
  return List(true);
}

MaterialList ListItems() {
  return List(false);
}
