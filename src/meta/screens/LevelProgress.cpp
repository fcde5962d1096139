/*
 * Lights the dot whose place plus one equals the level sum: at sum 3, the dot at place 2.
 */
#include "meta/screens/LevelProgress.h"

#include "data/DataManager.h"

void ItemLevelProgress::Init(int place) {
  id = place;
  const bool isLit = DataManager::Instance().GameInfoPrefs().LevelSum() == id + 1;
  objBGActive->SetActive(isLit);
  objBGInActive->SetActive(!isLit);
}

void LevelProgress::Init() {
  for (int place = 0; const Ref<ItemLevelProgress>& dot : itemLevelProgresses) {
    dot->Init(place++);
  }
}
