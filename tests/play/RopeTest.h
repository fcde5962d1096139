#pragma once

#include "data/DataManager.h"
#include "playtest/RopePlayer.h"
#include "support/PlayTest.h"

/// The game with its menus leading to the rope mode.
class RopeTest : public PlayTest {
protected:
  using RopePlayer = playtest::RopePlayer;

  static constexpr const char* kTapToPlay = "PopupGamePlaySpider.ButtonTapToPlay";

  RopeTest() { options.mode = app::Mode::Spider; }

  static GameInfoPrefs& Info() { return DataManager::Instance().GameInfoPrefs(); }
  static float HeroHealth() { return RopePlayer::Hero().HealthComponent().CurrentHealth(); }

  void LaunchAt(int level, int map = -1, int gold = 0) {
    LaunchToMenu({.gold = gold, .edit = [=](DataManager& data) {
                    data.GameInfoPrefs().level_Spider = level;
                    data.GameInfoPrefs().SetMapID(map);
                  }});
  }

  /// From the main menu to the level's first frames.
  RopePlayer EnterLevel() {
    // A higher level unlocks items, which the menu offers first.
    for (Step(1); Look().HasPopup("PopupClaimItem"); Step(1)) {
      Tap("PopupClaimItem.ButtonClose");
    }
    Tap("PopupMainMenu.ButtonPlay");
    Tap("ItemHeroSelectGame.ButtonClick");
    Tap("PopupSelectGame.ButtonPlay");
    WaitForScene("GamePlay_Spider");
    return RopePlayer(*game);
  }
};
