#pragma once

#include "engine/ui/Builder.h"

class HeroBaseSpider;
class PopupGamePlaySpider;

namespace content::rope {

void BuildLevelScreen(engine::Builder root, PopupGamePlaySpider& popup);

/// The marks of a level's enemies and allies, already placed below the level's title.
/// Answers where the bar goes, which is taken before the bar shows.
engine::Builder AddProgressBar(engine::Builder canvas);

/// Points at the enemies and allies that are out of the picture.
void AddEdgeMarkers(engine::Builder canvas);
/// Reddens the sides of the screen, with a sound, when the hero is hurt.
void AddWoundAlarm(engine::Builder canvas, HeroBaseSpider& hero);

}  // namespace content::rope
