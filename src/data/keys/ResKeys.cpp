/*
 * Chooses a hero entry's model path: a finished hero shares the base model, while hero id 7
 * otherwise gives "ItemFragment/hero_7/item".
 */
#include "data/keys/ResKeys.h"

#include <fmt/format.h>

#include "data/records/MaterialPrefs.h"

std::string ResKeys::GetHeroPath(const MaterialPrefs& materialPrefs) {
  return materialPrefs.heroPrefs.isHero ? itemPath : fmt::format(materialPath, materialPrefs.heroID);
}
