#pragma once

#include <string>

/// The texts that are kept in the assets, one JSON object of terms for each category: "text/<category>.json".
class Localization {
public:
  /// Reads the category's file. A term that is not there is logged, and is empty.
  static std::string Term(const std::string& category, const std::string& term);
};
