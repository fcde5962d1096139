#pragma once

#include "framework/Prelude.h"

/// Opens the main menu, with its music and the banner.
class UIMainMenu : public Behaviour {
private:
  void OnFirstFrame() override;
};

/// Opens the loading screen that leads to the game manager's `sceneName`.
class UILoading : public Behaviour {
private:
  void OnFirstFrame() override;
};

/// Marks the duel scene, whose controller opens its screens.
class UIGamePlay : public Behaviour {};
