/*
 * Plays in a loop: look at the screen, check it, take one random turn, check the save. Choices are
 * drawn from one stream seeded from the options, so adding or reordering draws changes the whole
 * run that a seed gives. `played` counts simulated seconds and carries on over restarts; the two
 * time limits are measured against it. A restart replaces the driver, while the heroes and merge
 * count of the last check stay as the yardstick for the next one, unless the game was killed.
 */
#include "playtest/RandomPlayer.h"

#include <cmath>
#include <fstream>

#include <fmt/ranges.h>

#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Screen.h"

namespace playtest {
namespace {

/// Longer than any loading screen or closing sequence.
constexpr double kLongestWithoutControls = 25;
/// Random taps leave any screen that can be left well within this.
constexpr double kLongestOnOneScreen = 600;

void Require(bool holds, std::string_view otherwise) {
  if (!holds) {
    throw std::runtime_error(std::string(otherwise));
  }
}

}  // namespace

// `options` is declared before `random`, so it is already filled when the seed is read from it;
// `startOptions` has been moved from by then.
RandomPlayer::RandomPlayer(app::Options startOptions)
    : options(std::move(startOptions)), random(options.engine.seed) {
  // The first game runs on the caller's options as they are. Scripted services come in with the
  // first restart.
  game.emplace(options);
}

void RandomPlayer::Play(double seconds) {
  try {
    for (const double end = played + seconds; played < end;) {
      const View view = game->Look();
      CheckScreen(view);
      TakeTurn(view);
      CheckSave();
      game->Forget();
    }
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error(fmt::format("At {:.0f} s on {}: {}", played, screen, fault.what()));
  }
}

void RandomPlayer::TakeTurn(const View& view) {
  // In a fight the buttons get fewer taps, or the home button would end every one early.
  const bool isFighting = !view.actors.empty() && view.popups.size() <= 1 && !view.advert;
  // Each chance is tried only if those before it failed. With buttons, no hand and no fight, about
  // 74% of turns tap a button, 5% tap anywhere and 20% drag.
  if (Chance(0.002f)) {
    Restart();
  } else if (Chance(0.01f)) {
    game->Pause();
    Wait(random.Range(0.0f, 3.0f));
    game->Resume();
  } else if (view.hand && Chance(0.3f)) {
    game->Tap(*view.hand);
  } else if (!view.buttons.empty() && Chance(isFighting ? 0.06f : 0.75f)) {
    TapButton(view);
  } else if (Chance(0.2f)) {
    game->Tap(Anywhere());
  } else {
    Drag(view);
  }
  Wait(Chance(0.3f) ? 0 : random.Range(0.0f, isFighting ? 0.3f : 1.2f));
}

void RandomPlayer::TapButton(const View& view) {
  // A handler first, then one of its buttons, so that a list's many cells do not crowd out the rest.
  std::set<std::string> handlers;
  for (const View::Button& button : view.buttons) {
    handlers.insert(button.handler);
  }
  std::vector<std::string> lots(handlers.begin(), handlers.end());
  // Filling the board must outpace emptying it, or hardly anything would be merged.
  for (const char* favourite :
       {"ItemMaterial.ButtonClick", "ItemHero.ButtonClick", "HeroMerger.ButtonMergeIt"}) {
    // The set counts a handler as 0 or 1, so a favourite on offer gets four more lots and one that
    // is absent gets none. With one favourite and two other handlers there are 7 lots, 5 of them
    // the favourite's.
    lots.insert(lots.end(), 4 * handlers.count(favourite), favourite);
  }
  const std::string& handler = lots[random.Range(0, static_cast<int>(lots.size()))];
  const std::vector<Vec2> points = view.ButtonsOf(handler);
  const Vec2 point = points[random.Range(0, static_cast<int>(points.size()))];
  ++taps[handler];
  // Repeats hit the same point without a fresh look at the screen, even if the first tap has
  // changed it. Checking after each tap ties a fault to the tap that caused it.
  do {
    game->Tap(point);
    CheckSave();
  } while (Chance(0.3f));
}

void RandomPlayer::Drag(const View& view) {
  Vec2 from = Anywhere();
  Vec2 to = Anywhere();
  // Often with purpose: on or towards another body, so that fights get somewhere.
  const auto player = std::ranges::find(view.actors, "Player", &View::Actor::kind);
  if (player != view.actors.end() && Chance(0.7f)) {
    const Vec2 other = view.actors[random.Range(0, static_cast<int>(view.actors.size()))].point;
    // Keeps the start in the middle of the screen: at a width of 1000, x stays between 200 and
    // 800. The drag then runs 80 pixels in the direction from the player to the other body.
    from = glm::clamp(other, Screen::Size() * 0.2f, Screen::Size() * 0.8f);
    to = from + Normalized(other - player->point) * 80.0f;
  }
  game->Down(from);
  for (int step = 1; step <= 4; ++step) {
    game->Move(Lerp(from, to, step / 4.0f));
  }
  Wait(random.Range(0.0f, 1.2f));
  game->Up();
}

void RandomPlayer::Restart() {
  const bool isKilled = Chance(0.3f);
  if (!isKilled) {
    game->Quit();
  }
  // Must come before `game.emplace`, which destroys the old driver together with its list of
  // exceptions.
  Require(game->Exceptions().empty(), fmt::format("{}", game->Exceptions()));
  const int hoursAway = Chance(0.3f) ? random.Range(1, 60) : 0;
  // Read from the old game's clock, so that time runs on over the restart, plus up to some days
  // away.
  options.engine.simulatedStart = Service<Clock>().Now() + std::chrono::hours(hoursAway);
  // Drawn from the player's own stream, so the restarted game is as repeatable as the first.
  options.engine.seed = random.Next();
  options.engine.screenHeight = random.Range(720, 1261);
  ScriptServices();
  game.emplace(options);
  // The new game gets the full time limits again, or its loading would count towards the old
  // screen's.
  screenSince = lastWayOn = played;
  if (isKilled) {
    // Back to the last save, whenever that was.
    heroes.clear();
    // With this count and no known heroes, the next `CheckSave` sees no merge and nothing to miss,
    // so it accepts what was loaded as the new yardstick. After a proper quit both are kept, and a
    // hero missing from the save is noticed.
    merges = DataManager::Instance().GameInfoPrefs().numberMerge;
  }
}

void RandomPlayer::ScriptServices() {
  constexpr const char* kOutcomes[] = {"succeed", "succeed",    "succeed",
                                       "succeed", "failToLoad", "failToShow"};
  std::vector<std::string> scripts;
  for (const char* service :
       {"banner", "interstitial", "rewarded", "appOpen", "analytics", "remoteConfig", "review", "social"}) {
    const char* const outcome = kOutcomes[random.Range(0, static_cast<int>(std::size(kOutcomes)))];
    const float delay = Chance(0.2f) ? random.Range(0.0f, 12.0f) : 0.2f;
    // Gives entries such as "banner": {"delay": 0.2, "outcome": "succeed"}. Four of the six
    // outcomes are successes.
    scripts.push_back(fmt::format(R"("{}": {{"delay": {}, "outcome": "{}"}})", service, delay, outcome));
  }
  options.servicesFile = options.engine.dataFolder / "scripted-services.json";
  // The stream is a temporary, so the file is written out and closed before the next game starts
  // with it.
  std::ofstream(options.servicesFile) << fmt::format(R"({{"services": {{{}}}}})", fmt::join(scripts, ", "));
}

void RandomPlayer::Wait(double seconds) {
  game->Step(seconds);
  // A wait of zero still counts as one frame, so `played` grows with every turn and the loop in
  // `Play` ends.
  played += std::max(seconds, 1.0 / Driver::kFramesPerSecond);
}

Vec2 RandomPlayer::Anywhere() {
  // Braces fix the order of the two draws, x before y. As function arguments in parentheses they
  // could be drawn in either order.
  return Screen::Size() * Vec2{random.Value(), random.Value()};
}

void RandomPlayer::CheckScreen(const View& view) {
  if (std::string now = fmt::format("{} {}", view.scene, view.popups); now != screen) {
    screen = std::move(now);
    screenSince = played;
  }
  bool canSteer = false;
  for (const View::Actor& actor : view.actors) {
    Require(std::isfinite(glm::length(actor.world)), actor.className + " has no position");
    canSteer |= actor.kind == "Player" && !actor.dead;
  }
  // A living player counts as a way on even without buttons, since it can be dragged.
  if (canSteer || !view.buttons.empty()) {
    lastWayOn = played;
  }
  Require(played - lastWayOn < kLongestWithoutControls, "there is nothing to touch");
  Require(played - screenSince < kLongestOnOneScreen, "no touch leads anywhere");
}

void RandomPlayer::CheckSave() {
  Require(game->Exceptions().empty(), fmt::format("{}", game->Exceptions()));
  DataManager& data = DataManager::Instance();
  Require(data.GameCurrencyPrefs().gold >= 0, "the gold is negative");

  std::set<std::string> owned;
  for (const MaterialList* list :
       {&data.GameMaterials().lstMaterialPrefs, &data.GameMaterials().lstMaterialPrefsMerged}) {
    for (const MaterialPtr& entry : *list) {
      Require(entry->number >= 0, "a count is negative");
      Require(!entry->heroPrefs.isHero || owned.insert(entry->id).second, "a hero is owned twice");
    }
  }
  const int mergesNow = data.GameInfoPrefs().numberMerge;
  // Stores the new count and compares it with the old one in a single step.
  const bool hasMerged = mergesNow > std::exchange(merges, mergesNow);
  // After a merge, at least one id must be new: from {a, b} to {c} passes, to {a} fails. Without a
  // merge the owned set may grow, but each earlier id must still be there. `includes` needs sorted
  // ranges, which `std::set` gives.
  Require(hasMerged ? !std::ranges::includes(heroes, owned) : std::ranges::includes(owned, heroes),
          "a hero was lost");
  Require(merges == 0 || !owned.empty(), "merging left no hero");
  heroes = std::move(owned);
}

}  // namespace playtest
