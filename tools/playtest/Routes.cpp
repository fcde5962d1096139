/*
 * Moves through the menus by looking, tapping and stepping until a test on the view holds.
 * `WaitUntil` is the loop under all of it: it closes adverts, keeps the time and throws with a
 * description of the screen. `TapUntil` hides its taps inside the test that it passes to that
 * loop, and `GoToMenu` and `GoToFight` are lists of handlers for it.
 */
#include "playtest/Routes.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/ranges.h>

namespace playtest {
namespace {

constexpr double kGlanceSeconds = 0.1;

std::string Describe(const View& view) {
  std::vector<std::string> handlers;
  for (const View::Button& button : view.buttons) {
    handlers.push_back(button.handler);
  }
  return fmt::format("scene {}, popups {}, buttons {}, texts {}", view.scene, view.popups, handlers,
                     view.texts);
}

/// Taps its way on, by the first of the handlers that is on offer, until the screen fits.
void TapUntil(Driver& driver, std::initializer_list<std::string_view> handlers, const ScreenTest& fits) {
  constexpr double kLongestWay = 60;
  const auto tapOn = [&](const View& view) {
    if (fits(view)) {
      return true;
    }
    // The order of the list is the priority: the first handler with a button on offer wins,
    // wherever it is on the screen.
    const auto offered =
        std::ranges::find_if(handlers, [&](auto handler) { return !view.ButtonsOf(handler).empty(); });
    // During a lesson the hand goes before the list.
    if (view.hand && view.HasPopup("PopupTutorial")) {
      driver.Tap(*view.hand);
    } else if (offered != handlers.end()) {
      driver.Tap(view.ButtonsOf(*offered).front());
    }
    // A tap does not count as arriving. `WaitUntil` steps on and looks again, so the next choice
    // is made on a new view.
    return false;
  };
  WaitUntil(driver, tapOn, kLongestWay);
}

}  // namespace

View WaitUntil(Driver& driver, const ScreenTest& fits, double seconds) {
  for (double waited = 0;; waited += kGlanceSeconds) {
    View view = driver.Look();
    if (fits(view)) {
      return view;
    }
    // Tested after `fits`, so the last look still counts before it gives up.
    if (waited > seconds) {
      throw std::runtime_error("Waited in vain; " + Describe(view));
    }
    if (const auto close = view.ButtonsOf("Advert.Close"); !close.empty()) {
      driver.Tap(close.front());
    }
    driver.Step(kGlanceSeconds);
  }
}

void TapButton(Driver& driver, std::string_view handler, size_t index) {
  std::optional<engine::Vec2> point;
  try {
    WaitUntil(driver, [&](const View& view) {
      const auto points = view.ButtonsOf(handler);
      // Keeps this look's point and takes out the one from the look before, 0.1 s earlier. Two
      // sightings in a row less than 4 pixels apart count as standing still; if the button
      // vanishes, the comparison starts anew. Under an advert one sighting is enough, since a
      // failed test would let `WaitUntil` close the advert.
      const auto before =
          std::exchange(point, index < points.size() ? std::optional(points[index]) : std::nullopt);
      // Generous, since a button may pulse.
      return point && (view.advert || (before && glm::distance(*point, *before) < 4));
    });
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Cannot tap {}. {}", handler, error.what()));
  }
  driver.Tap(*point);
}

void GoToMenu(Driver& driver) {
  TapUntil(driver,
           {"PopupWin.ButtonClaim", "PopupLose.ButtonClose", "PopupLuckyGift.ButtonClaim",
            "PopupLuckyGift.ButtonNoThank", "PopupRewardComeback.ButtonClaim", "PopupClaimItem.ButtonClaim",
            "PopupStoneLucky.ButtonClose"},
           [](const View& view) { return view.popups == std::vector<std::string>{"PopupMainMenu"}; });
}

void GoToFight(Driver& driver) {
  TapUntil(driver,
           {"PopupRewardComeback.ButtonClaim", "PopupClaimItem.ButtonClaim", "PopupStoneLucky.ButtonClose",
            "PopupSelectGame.ButtonPlay", "ItemHeroSelectGame.ButtonClick", "PopupMainMenu.ButtonPlay"},
           [](const View& view) { return !view.actors.empty() && !view.popups.empty(); });
}

}  // namespace playtest
