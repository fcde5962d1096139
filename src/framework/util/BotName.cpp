/*
 * Loads the bot names from a text file, one to a line, and draws one at random.
 */
#include "framework/util/BotName.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"

namespace Tarvic::Framework {
namespace {

std::vector<std::string> ReadNames() {
  const std::filesystem::path path = engine::Engine::Config().assetsFolder / "BotNames.txt";
  // A file that yields no text ends in the same exception as an empty one.
  std::istringstream lines(engine::ReadFile(path).value_or(""));
  std::vector<std::string> names;
  for (std::string name; std::getline(lines, name);) {
    names.push_back(name);
  }
  if (names.empty()) {
    throw std::runtime_error("No bot names in " + path.string());
  }
  return names;
}

}  // namespace

const std::vector<std::string>& BotName::botName() {
  // If the read throws, the static stays uninitialised and the next call reads again.
  static const std::vector<std::string> names = ReadNames();
  return names;
}

std::string BotName::GetRandomBotName() {
  return botName()[engine::Random::Range(0, static_cast<int>(botName().size()))];
}

}  // namespace Tarvic::Framework
