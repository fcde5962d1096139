/*
 * Looks up a text by category and term, reading and parsing the category's file anew on each call.
 */
#include "data/Localization.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

std::string Localization::Term(const std::string& category, const std::string& term) {
  const auto file = engine::Engine::Config().assetsFolder / "text" / (category + ".json");
  const auto terms = engine::ParseJson(engine::ReadFile(file).value_or(""));
  // A value that is not a string counts as missing, so it is logged too.
  if (const auto found = terms.find(term); found != terms.end() && found->is_string()) {
    return found->get<std::string>();
  }
  engine::Log::Warning("No term {} in {}", term, file.string());
  return {};
}
