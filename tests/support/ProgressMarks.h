#pragma once

#include <string>

#include "spider/screens/ProgressSpider.h"

/// The rope mode's progress bar: 'E' for an enemy and 'A' for an ally, in lower case once ticked off.
inline std::string ProgressMarks() {
  std::string marks;
  for (const Ref<ItemEnemySpider>& mark : SceneObject::FindAll<ItemEnemySpider>()) {
    marks += (mark->tick->IsActive() ? "ae" : "AE")[mark->bgEnemy->IsActive()];
  }
  return marks;
}
