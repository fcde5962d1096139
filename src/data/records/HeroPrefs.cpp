/*
 * Draws a hero row from the filled parts of a body, leaving the skin out; with parts of heroes 3,
 * 3, 1 and 0, row 3 has two chances in three.
 */
#include "data/records/HeroPrefs.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Prelude.h"

int HeroPrefs::GetRandomMainMaterial() const {
  std::vector<int> heroes{head.heroID, body.heroID, arm.heroID, leg.heroID};
  std::erase_if(heroes, [](int heroID) { return heroID <= 0; });
  if (heroes.empty()) {
    Log::Error("Hero missing fragment");
    return 0;
  }
  return heroes[Random::Range(0, static_cast<int>(heroes.size()))];
}
