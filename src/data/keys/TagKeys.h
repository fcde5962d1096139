/*
 * Gives tag names as compile-time strings for body parts, surroundings and the sides of a fight.
 * Each value spells its constant's own name, so one search finds both.
 */
#pragma once

/// The tags of scene objects.
struct TagKeys {
  static constexpr const char* Head = "Head";
  static constexpr const char* Arm = "Arm";
  static constexpr const char* Leg = "Leg";
  static constexpr const char* Body = "Body";
  static constexpr const char* Weapon = "Weapon";
  static constexpr const char* Hip = "Hip";
  static constexpr const char* Wall = "Wall";
  static constexpr const char* Ground = "Ground";
  static constexpr const char* SkillSpider = "SkillSpider";
  static constexpr const char* Enemy = "Enemy";
  static constexpr const char* Player = "Player";
  static constexpr const char* Ally = "Ally";
};
