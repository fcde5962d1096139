/*
 * Checks the list of bot names: its mix of scripts, lengths and repeats, that random picks reach
 * the whole list, and that the theme's fonts can draw it.
 */
#include <algorithm>
#include <map>
#include <set>

#include "content/theme/Theme.h"
#include "engine/core/System.h"
#include "engine/text/Fonts.h"
#include "framework/util/BotName.h"
#include "support/EngineTest.h"

namespace Tarvic::Framework {
namespace {

using BotNameTest = EngineTest;

/// Told by the first UTF-8 sequence beyond ASCII.
std::string_view ScriptOf(const std::string& name) {
  // Taken as unsigned, since a plain char may be signed and would then never reach 0x80.
  const auto lead = std::ranges::find_if(name, [](unsigned char byte) { return byte >= 0x80; });
  if (lead == name.end()) {
    return "plain";
  }
  const auto byte = static_cast<unsigned char>(*lead);
  // Lead byte 0xe0 covers U+0800 to U+0FFF, which holds Thai, and 0xe4 upwards starts at U+4000,
  // below the common Chinese characters. Accented Latin letters have leads between or below these.
  return byte == 0xe0 ? "Thai" : byte >= 0xe4 ? "Chinese" : "accented";
}

TEST_F(BotNameTest, TheListMixesScriptsLikeALeaderboard) {
  const auto& names = BotName::botName();
  std::map<std::string_view, int> scripts;
  for (const std::string& name : names) {
    ++scripts[ScriptOf(name)];
    // Skips continuation bytes, so characters are counted and not bytes: a two-byte letter is 1.
    const auto length = std::ranges::count_if(name, [](char byte) { return (byte & 0xc0) != 0x80; });
    EXPECT_TRUE(length >= 2 && length <= 23) << name;
  }
  const auto containing = [&](const char* any) {
    return std::ranges::count_if(
        names, [&](const std::string& name) { return name.find_first_of(any) != name.npos; });
  };
  EXPECT_EQ(scripts, (decltype(scripts){{"plain", 609}, {"accented", 144}, {"Thai", 57}, {"Chinese", 50}}));
  EXPECT_EQ(containing(" "), 249);
  EXPECT_EQ(containing("0123456789"), 50);
  // The scripts add up to 860 names, so 36 entries are repeats and belong to the list.
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 824u);
}

TEST_F(BotNameTest, EveryNameCanBeDrawnAndHasAllItsGlyphs) {
  content::theme::UseFonts();
  std::set<std::string> drawn;
  // With even odds, 860 entries come up about 23 times each, so a missing name points to the
  // picking and not to chance.
  for (int i = 0; i < 20000; ++i) {
    drawn.insert(BotName::GetRandomBotName());
  }
  for (const std::string& name : BotName::botName()) {
    EXPECT_TRUE(drawn.contains(name)) << name;
    EXPECT_TRUE(engine::Use<engine::Fonts>().Missing(name).empty()) << name;
  }
}

}  // namespace
}  // namespace Tarvic::Framework
