#pragma once

#include <ostream>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/window/Window.h"

/// Draws the running engine's screen, off screen, without advancing it. Given a name it also saves the
/// picture as NAME.png in the folder that the environment variable MISHMASH_PICTURES names, if that is set.
engine::Texture DrawPicture(std::string_view name = {});

/// Saves any picture in the same way.
void KeepPicture(const engine::Texture& picture, std::string_view name);

/// Matches a pixel within `tolerance` 255ths of the colour in every channel.
testing::Matcher<engine::Pixel> LooksLike(engine::Color color, int tolerance = 3);

namespace engine {
void PrintTo(const Pixel& pixel, std::ostream* out);
}
