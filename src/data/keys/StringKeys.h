/*
 * Collects display text, rich-text labels and format patterns as compile-time strings. A pattern
 * numbers its placeholders from 0, and the caller's arguments must come in that order. Nothing is
 * formatted here.
 */
#pragma once

/// Format strings, as in `fmt::format(StringKeys::x, count)`.
struct StringKeys {
  static constexpr const char* null = "@null";
  static constexpr const char* x = "x{0}";
  static constexpr const char* plus = "+{0}";
  static constexpr const char* power = "Power +{0}";
  static constexpr const char* sub = "-{0}";
  // Formatting 30 and 100 gives "30/100".
  static constexpr const char* expFormat = "{0}/{1}";
  static constexpr const char* rankFormat = "#{0}";
  static constexpr const char* times = "{0}/{1}";
  static constexpr const char* toDay = "To Day";
  static constexpr const char* version = "Version: {0}.{1}";
  static constexpr const char* levelDefaultPath = "Levels/Level_1";
  static constexpr const char* max = "Max";
  static constexpr const char* stage = "Stage: {0}";
  static constexpr const char* SkillName = "{0}";
  static constexpr const char* enemyKey = "enemy_{0}";
  static constexpr const char* percent = "{0}%";
  // The color tags are part of the text, so the label needs a display that reads rich text.
  static constexpr const char* commonColor = "<color=#D9D9D9>Common</color>";
  static constexpr const char* uncommonColor = "<color=#00FF00>UnCommon</color>";
  static constexpr const char* rareColor = "<color=#00FFFF>Rare</color>";
  static constexpr const char* superRareColor = "<color=#6D9EEB>Super Rare</color>";
  static constexpr const char* epicColor = "<color=#FF00FF>Epic</color>";
  static constexpr const char* legendColor = "<color=#FFD966>Legend</color>";
  static constexpr const char* left = "_left";
  static constexpr const char* right = "_right";
  // The first two arguments join with nothing between them: 1, 2 and 3 give "12_3".
  static constexpr const char* fragmentID = "{0}{1}_{2}";
};

/// The text that goes with a shared picture: score, game, link.
struct StringKeyScreenShot {
  static constexpr const char* textShare = "Hey! I just score {0} on {1}! Try to beat this! {2}";
};
