/*
 * Declares the builder that fills a duel popup with its widgets.
 */
#pragma once

#include "engine/ui/Builder.h"

class PopupGamePlayRagdoll;

namespace content {

void BuildDuelScreen(engine::Builder root, PopupGamePlayRagdoll& popup);

}  // namespace content
