#pragma once

#include "engine/paint/Atlas.h"
#include "engine/text/Fonts.h"

namespace engine {

/// Paints a glyph in white at `em` pixels, swollen all round by `outline` pixels and drawn out `drop` pixels
/// downwards. With both 0 it is the plain glyph. The picture is empty for a space.
Atlas::Picture RasteriseGlyph(Fonts::Face& face, std::uint32_t index, float em, float outline, int drop);

}  // namespace engine
