#pragma once

#include "engine/ui/Builder.h"

class PopupGamePlaySpider;

namespace content::rope {

void BuildLevelScreen(engine::Builder root, PopupGamePlaySpider& popup);

/// The marks of a level's enemies and allies, already placed below the level's title.
void AddProgressBar(engine::Builder canvas);

}  // namespace content::rope
