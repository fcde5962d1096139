#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace playtest {

/// What the game shows now. Points are pixels from the top left, as in a picture.
struct View {
  struct Button {
    std::string handler;  ///< "Class.Method".
    engine::Vec2 point;
  };

  struct Actor {
    std::string className;
    std::string kind;
    engine::Vec2 point;
    engine::Vec3 world;  ///< Of the body that moves it.
    double health = 0;
    double maxHealth = 0;
    std::string state;
    bool dead = false;
  };

  /// Reads the running game, and changes nothing in it.
  static View Take();

  bool HasPopup(std::string_view name) const;
  bool HasText(std::string_view text) const;
  /// The buttons with that handler, back to front.
  std::vector<engine::Vec2> ButtonsOf(std::string_view handler) const;

  std::string scene;
  double time = 0;  ///< Real seconds that the game has run unpaused.
  float timeScale = 1;
  std::vector<std::string> popups;  ///< The active ones, bottom to top.
  std::vector<std::string> texts;
  std::vector<Button> buttons;       ///< Only those that a tap would reach.
  std::optional<engine::Vec2> hand;  ///< The middle of what the lesson or hint hand points at.
  std::optional<std::string> advert;
  std::vector<Actor> actors;
};

/// The active actors alone: cheap enough to ask for in every frame.
std::vector<View::Actor> ViewActors();

/// Between the engine's screen points and a picture's, either way.
engine::Vec2 FlipY(engine::Vec2 point);

}  // namespace playtest
