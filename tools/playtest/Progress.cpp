/*
 * Writes a prepared player state straight into the running game's data: the plain values first,
 * then the merged heroes, and last the caller's own edit, which can therefore override the rest.
 */
#include "playtest/Progress.h"

#include <iterator>

#include "data/DataManager.h"

void Progress::Apply() const {
  DataManager& data = DataManager::Instance();
  data.SetTutorialPrefs({lesson, lesson, hadHeroLesson, false});
  data.GameInfoPrefs().level = level;
  data.GameCurrencyPrefs().gold = gold;

  GameMaterialsPrefs& materials = data.GameMaterials();
  MaterialList starters;
  // Gathered once, before any hero is added, from unlocked materials that are in stock.
  std::ranges::copy_if(materials.lstMaterialPrefs, std::back_inserter(starters),
                       [](const MaterialPtr& entry) { return entry->Unlocked() && entry->number > 0; });
  for (int i = 0; i < heroes; ++i) {
    int atk = 0;
    int hp = 0;
    materials.AddRandomHeroMergeSuccess(starters, atk, hp, i % 5 + 1);
  }
  CallIfSet(edit, data);
}
