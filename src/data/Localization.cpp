#include "data/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

std::string Localization::Term(const std::string& category, const std::string& term) {
  const auto file = engine::Engine::Config().assetsFolder / "text" / (category + ".json");
  const auto terms = nlohmann::json::parse(engine::ReadFile(file).value_or(""), nullptr, false);
  if (const auto found = terms.find(term); found != terms.end() && found->is_string()) {
    return found->get<std::string>();
  }
  engine::Log::Warning("No term {} in {}", term, file.string());
  return {};
}
