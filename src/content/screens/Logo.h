#pragma once

#include "engine/ui/Builder.h"
#include "framework/Prelude.h"

namespace content {

/// The game's name in two rows of stitched patchwork letters, 960 x 620.
Builder Logo(Builder parent);

}  // namespace content
