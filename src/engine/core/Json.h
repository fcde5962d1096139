#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Never throws: a text that is not JSON gives a discarded value. A number too large for a double reads as
/// the largest one of its sign, so that it spoils no more than its own member.
nlohmann::json ParseJson(std::string_view text);

}  // namespace engine
