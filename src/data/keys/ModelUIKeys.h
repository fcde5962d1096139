/*
 * Gathers the paths of the preview rigs in one place; each must match a resource under "ModelUI",
 * or loading by it finds nothing.
 */
#pragma once

/// The resource paths of the preview rigs.
struct ModelUIKeys {
  static constexpr const char* ItemUI = "ModelUI/ItemUI";
  static constexpr const char* ItemUIMerge = "ModelUI/ItemUIMerge";
  static constexpr const char* ItemUIWeapon = "ModelUI/ItemUIWeapon";
  static constexpr const char* ItemRobot = "ModelUI/ItemRobot";
  static constexpr const char* ItemGod = "ModelUI/ItemGod";
  static constexpr const char* ItemFleer = "ModelUI/ItemFleer";
};
