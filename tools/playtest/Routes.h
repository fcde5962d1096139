#pragma once

#include <functional>
#include <string_view>

#include "playtest/Driver.h"

// Ways through the menus, by touches alone. Each closes the adverts that it meets, and throws, with a
// description of the screen, when it does not arrive.
namespace playtest {

using ScreenTest = std::function<bool(const View&)>;

/// Steps until the screen fits.
View WaitUntil(Driver& driver, const ScreenTest& fits, double seconds = 20);
/// Waits until that button can be reached and stands still, then taps it.
/// Of several, `index` counts from the back.
void TapButton(Driver& driver, std::string_view handler, size_t index = 0);

/// From the start of the game or the end of a fight to the bare main menu, taking what is free on the way.
void GoToMenu(Driver& driver);
/// From the start or the menu into a fight that has not begun.
void GoToFight(Driver& driver);

}  // namespace playtest
