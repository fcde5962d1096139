#pragma once

#include <string>
#include <vector>

namespace Tarvic::Framework {

/// Names that make a computer-controlled opponent look like another player. Some are listed more than once,
/// and so come up more often.
class BotName {
public:
  /// The lines of the asset "BotNames.txt", read on first use.
  static const std::vector<std::string>& botName();

  static std::string GetRandomBotName();
};

}  // namespace Tarvic::Framework
