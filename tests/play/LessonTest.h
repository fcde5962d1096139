#pragma once

#include <algorithm>
#include <array>
#include <map>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "data/save/SaveFormat.h"
#include "support/PlayTest.h"

/// What a player has, in the inventory and on the board together.
struct Holdings {
  std::map<int, int> items;  ///< Counts above 0, by hero row.
  std::vector<int> heroStars;
  int gold = 0;
  int level = 1;

  int ItemCount() const {
    int count = 0;
    for (const auto& [row, number] : items) {
      count += number;
    }
    return count;
  }

  bool operator==(const Holdings&) const = default;
  friend void PrintTo(const Holdings& has, std::ostream* out) {
    *out << fmt::format("items {}, heroes {}, gold {}, level {}", has.items, has.heroStars, has.gold,
                        has.level);
  }
};

/// Plays as a newcomer does, who taps where the hand points.
class LessonTest : public PlayTest {
protected:
  using View = playtest::View;

  static constexpr const char* kItem = "ItemMaterial.ButtonClick";
  static constexpr const char* kHeroTab = "Inventory.ButtonHeroes";
  static constexpr const char* kHero = "ItemHero.ButtonClick";
  static constexpr const char* kMerge = "HeroMerger.ButtonMergeIt";
  static constexpr const char* kResultPlay = "PopupMergeSuccess.ButtonPlay";
  static constexpr const char* kCard = "ItemHeroSelectGame.ButtonClick";
  static constexpr const char* kChooserPlay = "PopupSelectGame.ButtonPlay";

  /// Words that the lessons' steps once showed beside the hand, and the overlay's own.
  static constexpr std::array kStepWords{
      "Pick three items to mix",  "Start with two items",      "Add your hero to the mix",
      "Pick three heroes to mix", "Heroes can be merged too!", "Mash them into a new hero!",
      "Try it out in a fight!",   "Pick who goes into battle", "Tap to continue"};

  /// Waits for the hand, and for its spotlight to close in. The hand and the spotlight say it all: neither
  /// a lesson's overlay nor the idle hint put words on the screen.
  View WaitForHand() {
    WaitUntil([](const View& view) { return view.hand && !view.advert; });
    Step(0.4);
    const View view = Look();
    EXPECT_THAT(view.texts, testing::Each(testing::Not(testing::AnyOfArray(kStepWords))))
        << fmt::format("over {}", view.popups);
    return view;
  }

  /// Takes a lesson step for each handler: it must be the only button on offer, with the hand on it.
  void FollowHand(std::string_view lesson, const std::vector<const char*>& handlers) {
    for (int step = 1; const char* handler : handlers) {
      const View view = WaitForHand();
      Picture(
          fmt::format("{}-{}-{}x{}", lesson, step, options.engine.screenWidth, options.engine.screenHeight));
      ASSERT_THAT(view.buttons, testing::ElementsAre(testing::Field(&View::Button::handler, handler)))
          << lesson << ", step " << step;
      EXPECT_LT(glm::distance(view.hand.value(), view.buttons.front().point), 12);
      game->Tap(view.hand.value());
      ++step;
    }
  }

  /// The lessons' analytics events since the launch.
  std::vector<std::string> Reports() {
    std::vector<std::string> events = Calls("analytics");
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("tut"); });
    return events;
  }

  GameData Saved() const { return SaveFormat::FromText<GameData>(game->SaveText()).value(); }
  TutState Lesson() const { return Saved().TutorialPrefs->curState; }

  Holdings Has() const {
    const GameData saved = Saved();
    Holdings has{.gold = saved.GameCurrencyPrefs->gold, .level = saved.GameInfoPrefs->level};
    for (const MaterialList& list :
         {saved.GameMaterials->lstMaterialPrefs, saved.GameMaterials->lstMaterialPrefsMerged}) {
      for (const MaterialPtr& entry : list) {
        if (entry->heroPrefs.isHero) {
          has.heroStars.push_back(entry->starNumber);
        } else if (entry->number > 0) {
          has.items[entry->heroID] += entry->number;
        }
      }
    }
    std::ranges::sort(has.heroStars);
    return has;
  }
};
