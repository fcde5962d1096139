#pragma once

/// The templates of the screens around the fights.
namespace content {

void RegisterLoadingScreens();
/// The main menu and the hero chooser.
void RegisterMenuScreens();
/// Win, lose, lucky gift and comeback.
void RegisterResultPopups();

}  // namespace content
