/*
 * Gives scene names as compile-time strings, so that code can name a scene without repeating the
 * literal.
 */
#pragma once

/// The names of the scenes.
struct SceneKeys {
  static constexpr const char* FirstScene = "FirstScene";
  static constexpr const char* MainMenu = "MainMenu";
  static constexpr const char* GamePlay = "GamePlay";
  static constexpr const char* GamePlay_Spider = "GamePlay_Spider";
  static constexpr const char* Loading = "Loading";
};
