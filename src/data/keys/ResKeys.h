#pragma once

#include <string>

class MaterialPrefs;

/// The resource paths of hero models. In the patterns {0} is a hero id and {1} a part or skin name.
struct ResKeys {
  static constexpr const char* itemPath = "ItemFragment/hero-base/hero-base";
  static constexpr const char* fragmentPath = "ItemFragment/hero_{0}/{1}";
  static constexpr const char* skinPath = "ItemFragment/hero_{0}/materials/{1}";
  static constexpr const char* materialPath = "ItemFragment/hero_{0}/item";
  static constexpr const char* merge = "_merge";

  /// The model that shows an entry: the base model for a finished hero, else the item of its hero.
  static std::string GetHeroPath(const MaterialPrefs& materialPrefs);
};
