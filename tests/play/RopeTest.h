#pragma once

#include "data/DataManager.h"
#include "playtest/RopePlayer.h"
#include "playtest/Routes.h"
#include "support/PlayTest.h"

/// The game with its menus leading to the rope mode.
class RopeTest : public PlayTest {
protected:
  using RopePlayer = playtest::RopePlayer;

  static constexpr const char* kTapToPlay = "PopupGamePlaySpider.ButtonTapToPlay";

  RopeTest() { options.mode = app::Mode::Spider; }

  static GameInfoPrefs& Info() { return Data().GameInfoPrefs(); }
  static float HeroHealth() { return RopePlayer::Hero().HealthComponent().CurrentHealth(); }

  void LaunchAt(int level, int map = -1, int gold = 0) {
    LaunchToMenu({.gold = gold, .edit = [=](DataManager& data) {
                    data.GameInfoPrefs().level_Spider = level;
                    data.GameInfoPrefs().SetMapID(map);
                  }});
  }

  /// From the main menu to the level's first frames.
  RopePlayer EnterLevel() {
    playtest::GoToFight(*game);
    return RopePlayer(*game);
  }
};
