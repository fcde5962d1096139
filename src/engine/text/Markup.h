#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Each malformed byte becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

/// A stretch of text with no tag in it.
struct TextSpan {
  std::string_view text;
  std::optional<Color> color;
  std::optional<std::string_view> link;
};

/// Splits a text at its colour and link tags. Colours nest. The spans point into `markup`.
std::vector<TextSpan> ParseMarkup(std::string_view markup);

}  // namespace engine
